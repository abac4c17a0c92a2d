/*
 * Covers shared helpers of two kinds: plain arithmetic on angles, signs and crop rectangles, and
 * functions that work on a scene. For the latter the fixture puts a camera with a 60 degree view
 * at z -10, looking along +z, and the expected positions and sizes follow from that and a screen
 * of 1366 by 768. The clean-up and the easing are routines, so they have to be started on a
 * component and advance with the frames.
 */
#include <gmock/gmock.h>

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureWidget.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

struct Host final : Component {};

TEST(GlobalDefs, WrapsAnglesAndComparesSigns) {
  // Whole turns are taken off until the angle lies within -180 to 180, and both ends are kept: 540
  // - 360 is 180 and -540 + 360 is -180.
  EXPECT_EQ(ZuliGlobalDefs::WrapAngle(540), 180);
  EXPECT_EQ(ZuliGlobalDefs::WrapAngle(-540), -180);
  EXPECT_EQ(ZuliGlobalDefs::WrapAngle(190), -170);
  // Zero counts as a sign of its own, equal only to zero.
  EXPECT_TRUE(ZuliGlobalDefs::IsSameSign(0, 0));
  EXPECT_FALSE(ZuliGlobalDefs::IsSameSign(0, 1));
  EXPECT_TRUE(ZuliGlobalDefs::IsSameSign(-2, -0.5f));
  EXPECT_FALSE(ZuliGlobalDefs::IsSameSign(-2, 3));
}

TEST(GlobalDefs, CropsATextureInTheMiddle) {
  // A square widget with a texture twice as wide as high loses a quarter at each side.
  EXPECT_EQ(ZuliGlobalDefs::CenterCropRect(1, 2), (Rect{0.25f, 0, 0.5f, 1}));
  // The arguments are width over height, the widget's first and then the texture's. Here the
  // texture is too high, so a quarter goes at the top and at the bottom.
  EXPECT_EQ(ZuliGlobalDefs::CenterCropRect(2, 1), (Rect{0, 0.25f, 1, 0.5f}));
  EXPECT_EQ(ZuliGlobalDefs::CenterCropRect(1, 1), (Rect{0, 0, 1, 1}));
}

class GlobalDefsScene : public WorldTest {
 protected:
  GlobalDefsScene() {
    camera->fieldOfView = 60;
    camera->Trans().SetPosition({0, 0, -10});
  }

  Ref<Camera> camera = Spawn<Camera>("camera");
};

TEST_F(GlobalDefsScene, FindsWorldPointsAndPicksObjects) {
  const Vec2 middle{683, 384};
  // The last argument is the z of the point in the world and not its distance from the camera,
  // which is 15 here.
  EXPECT_TRUE(IsNear(ZuliGlobalDefs::GetWorldPos(*camera, middle, 5), {0, 0, 5}));
  EXPECT_TRUE(IsNear(ZuliGlobalDefs::GetWorldPosFromViewport(*camera, {0.5f, 0.5f}, 2), {0, 0, 2}));

  const auto box = Spawn<BoxCollider>("box");
  EXPECT_EQ(ZuliGlobalDefs::PickObject(*camera, middle), Ref<SceneObject>(&box->Object()));
  EXPECT_FALSE(ZuliGlobalDefs::PickObjectFromViewport(*camera, {0.02f, 0.02f}));
  // The mask now admits layer 5 alone, and the box is not on it, so the same point hits nothing.
  camera->cullingMask = MaskOf(5);
  EXPECT_FALSE(ZuliGlobalDefs::PickObject(*camera, middle));
}

TEST_F(GlobalDefsScene, FillsTheViewWithAQuad) {
  const auto quad = SceneObject::Create("quad");
  ZuliGlobalDefs::AdjustTransformToFillCameraViewArea(quad->Trans(), *camera, 4, 0.5f);
  // Here the 4 is a distance from the camera: -10 + 4 gives -6.
  EXPECT_TRUE(IsNear(quad->Trans().Position(), {0, 0, -6}));
  // Half the view's height at distance 4.
  const float half = 4 * std::tan(glm::radians(30.f));
  // The whole view is 2 * 4 * tan 30°, about 4.62 high. The factor 0.5 leaves 2.31, and the shape
  // of the screen makes the width about 4.11.
  EXPECT_TRUE(IsNear(quad->Trans().LocalScale(), {half * 1366 / 768, half, 1}));
}

TEST_F(GlobalDefsScene, AddsChildrenAtTheParentsOrigin) {
  // Position and scale differ from the defaults on purpose, so the checks below show that both are
  // reset under the new parent.
  AddFile("star.json", R"({"name": "star", "position": [1, 2, 3], "scale": 2, "children": [{"name": "tip"}]})");
  const auto parent = SceneObject::Create("parent");
  parent->SetLayer(5);
  parent->Trans().SetPosition({4, 0, 0});
  const auto child = ZuliGlobalDefs::AddChild(parent, "bright", Resources().Find<Template>("star"));
  ASSERT_TRUE(child);
  EXPECT_EQ(child->Name(), "bright");
  EXPECT_EQ(child->Trans().Parent(), Ref<Transform>(&parent->Trans()));
  EXPECT_TRUE(IsNear(child->Trans().Position(), {4, 0, 0}));
  EXPECT_TRUE(IsNear(child->Trans().LocalScale(), kOne));
  EXPECT_EQ(child->Layer(), 5);
  EXPECT_TRUE(child->Trans().Find("tip"));

  // Without a template an empty child is still made, which brings the count to two.
  const auto empty = ZuliGlobalDefs::AddChild(parent, nullptr);
  ASSERT_TRUE(empty);
  EXPECT_EQ(parent->Trans().ChildCount(), 2);
}

// A run that dies with its host, as when a scene is cleaned, must not block every later run.
TEST_F(GlobalDefsScene, OneCleanUpRunsAtATimeAndItsFlagNeverSticks) {
  const auto scene = Spawn<Host>("scene");
  scene->StartRoutine(ZuliGlobalDefs::CleanUnusedAssets());
  EXPECT_TRUE(ZuliGlobalDefs::AssetIsCleaning());
  scene->StartRoutine(ZuliGlobalDefs::CleanUnusedAssets());
  // Both routines end with their host before either logs. The flag therefore has to be cleared
  // when the routine is destroyed, not by a last step that is never reached.
  DestroyNow(&scene->Object());
  EXPECT_FALSE(ZuliGlobalDefs::AssetIsCleaning());
  RunFrames(2);
  EXPECT_EQ(Logged("]CleanUnusedAssets : "), 0);

  const auto controller = Spawn<Host>("controller");
  controller->StartRoutine(ZuliGlobalDefs::CleanUnusedAssets());
  RunFrames(2);
  EXPECT_FALSE(ZuliGlobalDefs::AssetIsCleaning());
  EXPECT_EQ(Logged("]CleanUnusedAssets : "), 1);
}

TEST_F(GlobalDefsScene, FindsComponentsInParents) {
  const auto top = Spawn<Host>("top");
  const auto middle = SceneObject::Create("middle", &top->Trans());
  const auto bottom = SceneObject::Create("bottom", &middle->Trans());
  EXPECT_EQ(ZuliGlobalDefs::FindInParents<Host>(bottom), top);
  EXPECT_FALSE(ZuliGlobalDefs::FindInParents<Host>(nullptr));
  // A camera exists in the scene, but not above this object, so it is not found.
  EXPECT_FALSE(ZuliGlobalDefs::FindInParents<Camera>(bottom));
}

}  // namespace
}  // namespace glimmora

namespace glimmora {
namespace {

TEST_F(GlobalDefsScene, CropsAWidgetsTextureToItsShapeOnScreen) {
  const auto parent = SceneObject::Create("panel");
  // The parent doubles the width, so the square widget covers 200 by 100 on screen. The crop has
  // to use this shape and not the widget's own size.
  parent->Trans().SetLocalScale({2, 1, 1});
  const auto widget = SceneObject::Create("picture", &parent->Trans())->AddComponent<TextureWidget>();
  widget->SetSize({100, 100});
  widget->SetMainTexture(std::make_shared<Texture>(Image(4, 2)));
  // Twice as wide as high on screen, like the texture.
  ZuliGlobalDefs::NormalizeUITextureUVRect(*widget, true);
  EXPECT_EQ(widget->UvRect(), (Rect{0, 0, 1, 1}));
  // Half of the doubled width makes the widget square on screen, so the middle half of the wide
  // texture remains.
  widget->Trans().SetLocalScale({0.5f, 1, 1});
  ZuliGlobalDefs::NormalizeUITextureUVRect(*widget, false);
  EXPECT_EQ(widget->UvRect(), (Rect{0.25f, 0, 0.5f, 1}));
}

TEST_F(GlobalDefsScene, EasesAWidgetInAndOut) {
  const auto widget = Spawn<TextureWidget>("mask");
  widget->SetAlpha(0);
  const auto host = Spawn<Host>("host");
  host->StartRoutine(ZuliGlobalDefs::EaseUITexture(widget, 0.5f, true));
  RunFrames();
  const float first = widget->Alpha();
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 1);
  RunSeconds(0.5f);
  EXPECT_EQ(widget->Alpha(), 1);
  host->StartRoutine(ZuliGlobalDefs::EaseUITexture(widget, 0.5f, false));
  RunSeconds(0.6f);
  EXPECT_EQ(widget->Alpha(), 0);
  // Nothing is checked afterwards; the routine only has to get through a null widget.
  host->StartRoutine(ZuliGlobalDefs::EaseUITexture(nullptr, 0.5f, false));
}

}  // namespace
}  // namespace glimmora
