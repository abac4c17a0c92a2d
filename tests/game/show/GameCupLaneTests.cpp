/*
 * Checks the lane that carries the contest's signs: which sign the centre remembers, the queue
 * that releases them, and the effects shown for taps. The fixture builds the interface as a tree,
 * and the lane looks up its parts in it, so the names and the order of construction matter. Signs
 * are moved by hand, with a frame after each move for the triggers to notice. The lane is a plain
 * object, so its effect routines need a component to run on.
 */
#include "app/Components.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetTween.h"
#include "game/show/GameCupLane.h"
#include "game/show/GameMusicSignController.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

// A lane of three signs, a centre trigger 110 wide, an end tagged "SignCheck" and two tap effects, as the contest's
// interface lays it out; no contest runs, so the signs stay where the test puts them.
class CupLane : public WorldTest {
 protected:
  CupLane() {
    RegisterAllComponents();
    root = Build(R"({"name": "UI", "children": [
      {"name": "Centre", "position": [0, 65, 0], "components": {
        "BoxCollider": {"size": [110, 110, 200], "isTrigger": true}, "GameCenterColliderCheck": {}}},
      {"name": "End", "tag": "SignCheck", "position": [760, 65, 0], "components": {
        "BoxCollider": {"size": [40, 200, 200], "isTrigger": true}}},
      {"name": "Sign 0", "position": [-750, 65, 0], "components": {"Sprite": {}, "BoxCollider": {"size": [110, 110, 20]},
        "KinematicBody": {}, "GameMusicSignController": {}}},
      {"name": "Sign 1", "position": [-750, 65, 0], "components": {"Sprite": {}, "BoxCollider": {"size": [110, 110, 20]},
        "KinematicBody": {}, "GameMusicSignController": {}}},
      {"name": "Sign 2", "position": [-750, 65, 0], "components": {"Sprite": {}, "BoxCollider": {"size": [110, 110, 20]},
        "KinematicBody": {}, "GameMusicSignController": {}}},
      {"name": "GameSigns", "children": [
        {"name": "Press 0", "position": [0, -200, 0], "components": {"TweenPlayer": {}}, "children": [
          {"name": "Burst", "components": {"Sprite": {}, "ScaleTween": {"duration": 0.2}}}]},
        {"name": "Press 1", "position": [0, -200, 0], "components": {"TweenPlayer": {}}, "children": [
          {"name": "Burst", "components": {"Sprite": {}, "ScaleTween": {"duration": 0.2}}}]}]},
      {"name": "GameAddScores", "children": [
        {"name": "Score 0", "components": {"TweenPlayer": {}}, "children": [{"name": "Points", "components": {"Sprite": {}}}]},
        {"name": "Score 1", "components": {"TweenPlayer": {}}, "children": [{"name": "Points", "components": {"Sprite": {}}}]}]}
    ]})");
    // The lane searches a finished tree, so this comes after Build(); the two frames let the new
    // components start before a test moves anything.
    lane.Find(root->Trans());
    RunFrames(2);
  }

  Ref<GameMusicSignController> Sign(int index) {
    return root->Trans().Find(fmt::format("Sign {}", index))->Object().GetComponent<GameMusicSignController>();
  }
  // Without the frame the triggers would not yet have seen the new position when the test asks the
  // lane.
  void Place(int index, float x) {
    Sign(index)->Trans().SetLocalPosition({x, 65, 0});
    RunFrames(1);
  }

  Ref<SceneObject> root;
  GameCupLane lane;
};

TEST_F(CupLane, TheCentreRemembersTheLastSignInsideAndForgetsWhenAllHaveLeft) {
  EXPECT_FALSE(lane.RememberedSign());
  // Sign and trigger are both 110 wide, so they overlap while their centres are less than 55 + 55
  // = 110 apart: -100 and -105 are inside, while -750 and 200 are outside.
  Place(0, -100);
  EXPECT_EQ(lane.RememberedSign(), Sign(0));
  Place(1, -105);
  EXPECT_EQ(lane.RememberedSign(), Sign(1));
  // A sign sent back to the start after a tap leaves like any other.
  Place(1, -750);
  // Sign 1 has left but is still remembered, because sign 0 is inside; the memory is cleared only
  // when the last one leaves.
  EXPECT_EQ(lane.RememberedSign(), Sign(1));
  Place(0, 200);
  EXPECT_FALSE(lane.RememberedSign());
}

TEST_F(CupLane, SignsLeaveTheQueueInOrderAndWaitInItOnlyOnce) {
  lane.QueueAll();
  // Sign 0 is already waiting, so this adds nothing: three releases empty the queue and the fourth
  // fails.
  lane.Enqueue(Sign(0));
  for (int index = 0; index < 3; ++index) {
    ASSERT_TRUE(lane.ReleaseNext());
    EXPECT_TRUE(Sign(index)->IsStartMove());
  }
  EXPECT_FALSE(lane.ReleaseNext());
  // Once released, a sign may wait again, so the rule against doubles covers only signs now in the
  // queue.
  lane.Enqueue(Sign(2));
  EXPECT_TRUE(lane.ReleaseNext());

  Place(1, 30);
  lane.ParkAll();
  // Parking stops the signs and puts them back at the start but does not queue them; a new round
  // needs QueueAll() again.
  EXPECT_FALSE(lane.ReleaseNext());
  for (int index = 0; index < 3; ++index) {
    EXPECT_FALSE(Sign(index)->IsStartMove());
    EXPECT_EQ(Sign(index)->Trans().LocalPosition(), GameMusicSignController::kStartPosition);
  }
}

TEST_F(CupLane, TapEffectsTakeTurnsAndParkAgain) {
  // Routines run up to their first wait as soon as they start, so the positions below can be
  // checked without a frame.
  const auto host = Spawn<Component>("host");
  host->StartRoutine(lane.PlayExplosionEffect({20, 65, 0}, "lumo_games_btn_right_effect_05"));
  host->StartRoutine(lane.PlayExplosionEffect({-40, 65, 0}, "lumo_games_btn_wrong_effect"));
  host->StartRoutine(lane.PlayExplosionEffect({60, 65, 0}, "lumo_games_btn_right_effect_08"));
  const auto press0 = root->Trans().Find("GameSigns/Press 0");
  const auto press1 = root->Trans().Find("GameSigns/Press 1");
  // The third tap took the first effect again.
  EXPECT_EQ(press0->LocalPosition(), Vec3(60, 65, 0));
  EXPECT_EQ(press1->LocalPosition(), Vec3(-40, 65, 0));
  // The score picture takes turns together with the press effect: the third tap, with index 2 of 2
  // effects, is back at number 0 and replaces its sprite.
  EXPECT_EQ(root->Trans().Find("GameAddScores/Score 0/Points")->Object().GetComponent<Sprite>()->SpriteName(),
            "lumo_games_btn_right_effect_08");
  // Every routine has ended by now, including the first, whose effect was taken over by the third;
  // both effects must be parked all the same.
  RunSeconds(GameCupLane::kEffectSeconds + 0.1f);
  EXPECT_EQ(press0->LocalPosition(), GameCupLane::kEffectParking);
  EXPECT_EQ(press1->LocalPosition(), GameCupLane::kEffectParking);
}

}  // namespace
}  // namespace glimmora
