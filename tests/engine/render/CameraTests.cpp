/*
 * Draws a red square through cameras and reads pixels back to check masks, depth order, the main
 * tag, photographs, multisampling, orthographic views and culling. The fixture hides the square
 * from its camera on a layer of its own, so a test that wants it seen either adds a second camera
 * for that layer or moves the square to the default one. The views are twice as wide as high
 * unless a photograph asks for another size.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "support/RenderTest.h"

namespace glimmora {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr int kHiddenLayer = 5;

// A camera that sees all but one layer, and a red square on that layer in front of it.
class Cameras : public RenderTest {
 protected:
  // Both members are spawned before this body runs, so it can set them up at once.
  Cameras() {
    scene->backgroundColor = kBlue;
    scene->cullingMask = ~MaskOf(kHiddenLayer);
    square->SetQuad({1, 1});
    square->SetSharedMaterial(Material::WithShader("Unlit/Texture"));
    square->SharedMaterial()->SetMainColor(kRed);
    square->Trans().SetPosition({0, 0, 2});
    square->Object().SetLayer(kHiddenLayer);
  }

  Ref<Camera> scene = Spawn<Camera>("scene");
  Ref<MeshRenderer> square = Spawn<MeshRenderer>("square");
};

TEST_F(Cameras, DrawOnlyTheLayersOfTheirMaskAndInTheOrderOfTheirDepth) {
  EXPECT_TRUE(Shows(Shot(), 100, 50, kBlue));
  const auto overlay = Spawn<Camera>("overlay");
  overlay->cullingMask = MaskOf(kHiddenLayer);
  // Clearing only depth keeps the colours already drawn, which is why the corner stays blue while
  // the square appears over it.
  overlay->clear = CameraClear::Depth;
  overlay->depth = 1;
  const Image both = Shot();
  EXPECT_TRUE(Shows(both, 100, 50, kRed));
  EXPECT_TRUE(Shows(both, 10, 10, kBlue));
  // Now the overlay draws first, and the scene camera's blue background then covers its square.
  overlay->depth = -1;
  EXPECT_TRUE(Shows(Shot(), 100, 50, kBlue));
  EXPECT_EQ(Camera::ForLayer(kHiddenLayer), overlay);
  EXPECT_EQ(Camera::ForLayer(kDefaultLayer), scene);
}

TEST_F(Cameras, AreFoundByTheMainTag) {
  EXPECT_FALSE(Camera::Main());
  scene->Object().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), scene);
  // The tag alone is not enough: a disabled camera is not found as the main one.
  scene->SetEnabled(false);
  EXPECT_FALSE(Camera::Main());
}

TEST_F(Cameras, PhotographWhatTheyAloneSeeAtAnySize) {
  square->Object().SetLayer(kDefaultLayer);
  scene->fieldOfView = 60;
  const Image photo = scene->Photograph(300, 30);
  ASSERT_EQ(photo.width, 300);
  ASSERT_EQ(photo.height, 30);
  // The square is a unit wide two units away, on a picture ten times as wide as high.
  const int halfWidth = static_cast<int>(0.5f / (2 * std::tan(glm::radians(30.f)) * 10) * 150);
  EXPECT_TRUE(Shows(photo, 150 + halfWidth - 2, 15, kRed));
  EXPECT_TRUE(Shows(photo, 150 + halfWidth + 2, 15, kBlue));
  EXPECT_EQ(photo.At(0, 0).a, 255);
}

// Whether any pixel on the row lies strictly between the two colours.
bool HasBlendedPixels(const Image& picture, int row) {
  for (int x = 0; x < picture.width; ++x) {
    const Color32 texel = picture.At(x, row);
    // Red runs from 0 on the blue background to 255 on the square, so a value well between the two
    // comes from a mixed edge.
    if (texel.r > 10 && texel.r < 245) return true;
  }
  return false;
}

TEST_F(Cameras, SmoothEdgesWithMultisampling) {
  square->Object().SetLayer(kDefaultLayer);
  // Tilted edges cut through pixels at many places, where an upright one could fall just between
  // two columns.
  square->Trans().SetEuler({0, 0, 30});
  EXPECT_TRUE(HasBlendedPixels(scene->Photograph(200, 100), 50));
  EXPECT_TRUE(HasBlendedPixels(mScreen.Capture(), 50));

  // The false turns multisampling off, so each pixel is either wholly red or wholly blue.
  const RenderTexture plain({200, 100}, false);
  Painter(plain).DrawView(*scene);
  EXPECT_FALSE(HasBlendedPixels(plain.ReadBack(), 50));
}

TEST_F(Cameras, LookFlatWhenOrthographic) {
  square->Object().SetLayer(kDefaultLayer);
  scene->orthographic = true;
  scene->orthographicSize = 1;
  // A size of 1 is half the height, so the view is 2 high and 4 wide: x is 0.5 + 1 / 4 and y is
  // 0.5 + 0.5 / 2. The third number stays the distance.
  EXPECT_TRUE(IsNear(scene->WorldToViewport({1, 0.5f, 7}), {0.75f, 0.75f, 7}));
  const Ray ray = scene->ScreenRay({0, 0});
  EXPECT_TRUE(IsNear(ray.direction, kForward));
  EXPECT_TRUE(IsNear(ray.origin, {-2, -1, scene->nearPlane}));
  // The square fills half the height, wherever it stands.
  square->Trans().SetPosition({0, 0, 50});
  const Image picture = Shot();
  // One unit of the two in view is 50 of 100 rows, so the square ends at row 75.
  EXPECT_TRUE(Shows(picture, 100, 74, kRed));
  EXPECT_TRUE(Shows(picture, 100, 77, kBlue));
}

TEST_F(Cameras, SkipWhatLiesOutsideTheirView) {
  DrawList list(*scene, scene->WorldToClip(2));
  EXPECT_TRUE(list.Sees({{0, 0, 5}, kOne}));
  // This box surrounds the camera and reaches behind it, and must still count as seen because part
  // of it lies in front.
  EXPECT_TRUE(list.Sees({{0, 0, 0}, {1, 1, 1}}));
  EXPECT_FALSE(list.Sees({{0, 0, -5}, kOne}));
  EXPECT_FALSE(list.Sees({{50, 0, 5}, kOne}));
  EXPECT_FALSE(list.Sees({{0, 0, 5000}, kOne}));
}

}  // namespace
}  // namespace glimmora
