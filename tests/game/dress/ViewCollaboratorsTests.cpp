/*
 * Tests the helpers behind the dressing view one by one: the glide that moves content and
 * character to a focus, the drag that turns the character or makes her nod, the limits that keep
 * the backdrop's edges out of view, and the scroll distance of the icon panel. Glides are
 * routines, so a host component runs them while the tests advance time. The other helpers are
 * called directly and checked at once.
 */
#include "engine/render/Camera.h"
#include "engine/ui/TextureWidget.h"
#include "game/dress/GameBackdropEdges.h"
#include "game/dress/GameDressIconPanel.h"
#include "game/dress/GameSceneFocusGlide.h"
#include "game/dress/GameTurnOrNodDrag.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

TEST(FocusGlide, TakesOneToTwoSecondsByTheWayToGo) {
  struct Case {
    Vec3 move;
    Vec3 rescale;
    float turn;
    float seconds;
  };
  // With no way to go the glide still takes 1 second, and a move of 12 is cut to 2. A rescale
  // counts by its length: {1, 1, 1} gives the square root of 3, about 1.732, which lies within the
  // bounds.
  for (const auto& [move, rescale, turn, seconds] :
       {Case{kZero, kZero, 0, 1}, Case{{0, 4, 0}, kZero, 45, 1.5f}, Case{{0, 0, 12}, kZero, 0, 2},
        Case{kZero, {1, 1, 1}, 0, 1.732f}}) {
    EXPECT_NEAR(GameSceneFocusGlide::FocusDuration(move, rescale, turn), seconds, 0.001f);
  }
}

class FocusGlideTest : public WorldTest {
 protected:
  // Carries no behaviour; it exists to start the glides' routines.
  struct Host final : Component {};

  FocusGlideTest() {
    root = SceneObject::Create("content root")->Trans();
    character = SceneObject::Create("heroine", root)->Trans();
    host = Spawn<Host>("scene");
    glide.SetTargets(root, character);
  }

  Ref<Transform> root;
  Ref<Transform> character;
  Ref<Host> host;
  int fits = 0;
  // The flag makes a new glide stop the running one first, and the callback counts how often the
  // view is fitted on the way.
  GameSceneFocusGlide glide{true, [this] { ++fits; }};
};

TEST_F(FocusGlideTest, SettlesOnItsTargetNeverSideways) {
  root->SetLocalPosition({0.3f, -1, -2});
  root->SetLocalScale(Vec3{4});
  character->SetLocalEuler({5, 190, 0});
  // The target's x is 0, yet the root must keep its 0.3. The character's tilt of 5 degrees must
  // survive too, as only the turn about the upright axis is driven.
  host->StartRoutine(glide.FocusSceneContent(kZero, kOne, 0, -1));
  EXPECT_TRUE(glide.IsFocusing());
  RunSeconds(0.9f);
  EXPECT_TRUE(glide.IsFocusing()) << "a glide lasts a second at least";
  RunSeconds(1.2f);
  EXPECT_FALSE(glide.IsFocusing());
  EXPECT_TRUE(IsNear(root->LocalPosition(), {0.3f, 0, 0}));
  EXPECT_TRUE(IsNear(root->LocalScale(), kOne));
  EXPECT_NEAR(character->LocalEuler().y, 0, 0.01f);
  EXPECT_NEAR(character->LocalEuler().x, 5, 0.01f);
  // The callback has to come again and again during the glide, not just once at its end.
  EXPECT_GT(fits, 10);
}

TEST_F(FocusGlideTest, ANewGlideStopsTheRunningOneFirst) {
  host->StartRoutine(glide.FocusSceneContent({0, 1, 0}, Vec3{3}, 90, 2));
  RunSeconds(0.5f);
  // The first glide would run until 2 seconds. The check comes 1.7 seconds after its start, so the
  // glide can be over by then only if the first one was really stopped.
  host->StartRoutine(glide.FocusSceneContent({0, -1, 0}, kOne, 0, 1));
  RunSeconds(1.2f);
  EXPECT_FALSE(glide.IsFocusing());
  EXPECT_TRUE(IsNear(root->LocalPosition(), {0, -1, 0}));
  EXPECT_NEAR(character->LocalEuler().y, 0, 0.01f);

  // Asked to stop, a glide leaves the view where it is.
  host->StartRoutine(glide.FocusSceneContent({0, 2, 0}, kOne, 0, 1));
  RunFrames(10);
  glide.Stop();
  // The routine gets two frames to notice the request and end.
  RunFrames(2);
  EXPECT_FALSE(glide.IsFocusing());
  const float stopped = root->LocalPosition().y;
  RunSeconds(1);
  EXPECT_FLOAT_EQ(root->LocalPosition().y, stopped);
  EXPECT_LT(stopped, 2);
}

TEST_F(FocusGlideTest, GlidesThatDoNotWaitRunSideBySide) {
  GameSceneFocusGlide beside(false, nullptr);
  beside.SetTargets(root, character);
  host->StartRoutine(beside.FocusSceneContent({0, 1, 0}, kOne, 0, 1));
  RunSeconds(0.5f);
  host->StartRoutine(beside.FocusSceneContent({0, 2, 0}, kOne, 0, 1));
  // The first glide ends at 1 second and the second at 1.5. This check falls at 1.1 seconds, when
  // only the second is left.
  RunSeconds(0.6f);
  EXPECT_TRUE(beside.IsFocusing()) << "the second goes on after the first has settled";
  RunSeconds(0.6f);
  EXPECT_FALSE(beside.IsFocusing());
  EXPECT_TRUE(IsNear(root->LocalPosition(), {0, 2, 0}));
}

TEST(TurnOrNodDrag, TurnsOnlyWhenStartedMostlySideways) {
  World world(100, 100);
  const auto character = SceneObject::Create("heroine");
  GameTurnOrNodDrag drag;
  // Equal movement both ways does not count as sideways; the horizontal part must be the larger
  // one.
  drag.Began({5, 5});
  EXPECT_FALSE(drag.IsDragRotating());
  drag.Began({6, 5});
  EXPECT_TRUE(drag.IsDragRotating());
  EXPECT_EQ(drag.Updated(character->Trans(), 0), GameTurnOrNodDrag::Nod::None);
  EXPECT_EQ(drag.Updated(character->Trans(), 20), GameTurnOrNodDrag::Nod::None);
  // A movement of 20 turns her by -10 degrees, which reads back as 350.
  EXPECT_NEAR(character->Trans().LocalEuler().y, 350, 0.01f);
  EXPECT_EQ(drag.Ended(), GameTurnOrNodDrag::Nod::None);

  drag.Began({1, -4});
  // The kind of drag is settled when it begins, so the 30 given here makes her bow and does not
  // turn her.
  EXPECT_EQ(drag.Updated(character->Trans(), 30), GameTurnOrNodDrag::Nod::Bow);
  EXPECT_EQ(drag.Updated(character->Trans(), 30), GameTurnOrNodDrag::Nod::None) << "once a drag";
  EXPECT_TRUE(drag.NodPlayed());
  EXPECT_EQ(drag.Ended(), GameTurnOrNodDrag::Nod::Bow);
  EXPECT_NEAR(character->Trans().LocalEuler().y, 350, 0.01f);
  drag.Began({0, 3});
  // Ending reports the nod even when no update came in between, and the upward start makes it a
  // look up.
  EXPECT_EQ(drag.Ended(), GameTurnOrNodDrag::Nod::LookUp);
}

class BackdropEdgesTest : public WorldTest {
 protected:
  BackdropEdgesTest() {
    const auto eye = SceneObject::Create("camera");
    eye->Trans().SetLocalPosition({0, 0.335f, 2.4f});
    eye->Trans().SetLocalEuler({0, 180, 0});
    camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 23;
    root = SceneObject::Create("content root")->Trans();
    const auto backdrop = SceneObject::Create("background", root);
    backdrop->Trans().SetLocalPosition({0, 0.335f, -1});
    picture = backdrop->AddComponent<TextureWidget>();
    picture->SetSize({1.5f, 1.5f});
    // The edge lines are taken with the root unmoved and unscaled, so the recording has to come
    // before a test shifts it.
    edges.Record(picture, camera);
  }

  Ref<Camera> camera;
  Ref<Transform> root;
  Ref<TextureWidget> picture;
  GameBackdropEdges edges;
};

TEST_F(BackdropEdgesTest, KeepsBothEdgesOutsideTheirLines) {
  EXPECT_GT(edges.UpperEdgeScreenY(), edges.LowerEdgeScreenY());
  // Panned up, the lower edge would come into view.
  root->SetPosition({0, 0.2f, 0});
  edges.Fit(*root);
  // At the original scale there is no slack, so the whole shift of 0.2 is taken back.
  EXPECT_NEAR(root->Position().y, 0, 0.001f);
  // Zoomed in, the edges lie further out, and there is room to pan.
  root->SetLocalScale(Vec3{2});
  root->SetPosition({0, -0.2f, 0});
  edges.Fit(*root);
  EXPECT_NEAR(root->Position().y, -0.2f, 0.001f);
  root->SetPosition({0, -2, 0});
  edges.Fit(*root);
  // The edge is taken slightly inside the picture: half its height is 0.75, and 0.675 is nine
  // tenths of that. Panned too far down, the root is raised just until this point lies on the
  // upper line, within half a pixel.
  EXPECT_NEAR(camera->WorldToScreen(root->TransformPoint({0, 0.335f + 0.675f, -1})).y, edges.UpperEdgeScreenY(), 0.5f);
}

TEST(IconPanel, ANewCategoryScrollsInFromTheSquareOfItsRows) {
  // Seven icons in 3 columns fill 3 rows, and 3 * 3 * 100 = 900; ten icons need 4 rows and give
  // 1600. Zero columns must give 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(GameDressIconPanel::ScrollInDistance(100, 3, 7), 900);
  EXPECT_FLOAT_EQ(GameDressIconPanel::ScrollInDistance(100, 3, 10), 1600);
  EXPECT_FLOAT_EQ(GameDressIconPanel::ScrollInDistance(100, 0, 10), 0);
}

}  // namespace
}  // namespace glimmora
