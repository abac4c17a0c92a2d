/*
 * Drives the map scene through simulated taps, drags and whole frames, and checks its zoom, its
 * exits, its gesture hints and the limousines. The scene tests share one path from the title to
 * the map, which leaves the scene manager and its panel in the fixture. The limousine tests build
 * a small tree of their own and need no booted level. Positions and times follow the JSON they
 * load, so a change there changes the numbers expected here.
 */
#include <gmock/gmock.h>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMapSceneManager.h"
#include "game/shell/ShellTest.h"

namespace glimmora {
namespace {

using testing::HasSubstr;

// The spa's button, on the half-size panel.
constexpr Vec2 kSpaButton{100, -50};
constexpr Vec2 kHomeButton{-600, 300};

class MapScene : public ShellTest {
 protected:
  void ToTheMap() {
    Boot();
    RunSeconds(1);
    Tap({300, -100});
    // An ASSERT in a helper leaves only the helper, so after a failed wait the caller goes on with
    // map and panel still null.
    ASSERT_TRUE(RunUntil([&] { return Plays(GameSceneId::Map); }));
    // Emptying the fault list here lets a later TakeFaults() count only what the test itself
    // caused.
    for (const auto& fault : TakeFaults()) EXPECT_THAT(fault, HasSubstr("there is no dressing engine"));
    map = Scene().As<GameMapSceneManager>();
    panel = &FindObject("Map Panel")->Trans();
  }

  Ref<GameMapSceneManager> map;
  Ref<Transform> panel;
};

TEST_F(MapScene, APlaceZoomsTowardItsButtonAndSettlesLongBeforeItsTimeConstant) {
  ToTheMap();
  EXPECT_EQ(map->Status(), GameMapSceneManager::PlayStatus::Play);
  Tap(kSpaButton);
  EXPECT_EQ(map->Status(), GameMapSceneManager::PlayStatus::Animationing);
  // A second click during the zoom is ignored.
  Tap(kSpaButton);
  // The second tap has already run two frames, one for the press and one for the release.
  int frames = 2;
  // map turns null once its scene is destroyed, hence the check before each use; the 400 frames
  // bound a zoom that does not end.
  while (map && map->Status() == GameMapSceneManager::PlayStatus::Animationing && frames < 400) {
    RunFrames();
    ++frames;
  }
  EXPECT_NEAR(frames, 70, 4);
  EXPECT_TRUE(IsNear(panel->LocalScale(), kOne));
  // At full scale the spa, at (200, -100) in the panel, reaches the middle when the panel sits at
  // (-200, 100).
  EXPECT_TRUE(IsNear(panel->LocalPosition(), {-200, 100, 0}, 0.01f));
  // The spa does not exist yet: the switch reports it and leaves the player on the map.
  ASSERT_TRUE(RunUntil([&] { return Plays(GameSceneId::Map) && Scene() != map; }));
  const auto faults = TakeFaults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_THAT(faults[0], HasSubstr("scene_manager_spa"));
}

TEST_F(MapScene, TheHomeButtonAndTheBackKeyLeadToTheTitle) {
  ToTheMap();
  Tap(kHomeButton);
  ASSERT_TRUE(RunUntil([&] { return Plays(GameSceneId::Main); }));
  Tap({300, -100});
  ASSERT_TRUE(RunUntil([&] { return Plays(GameSceneId::Map); }));
  Back();
  ASSERT_TRUE(RunUntil([&] { return Plays(GameSceneId::Main); }));
}

TEST_F(MapScene, DragsAndPinchesOnlyUseUpTheirHints) {
  ToTheMap();
  EXPECT_FALSE(GameData::SharedData().GestureIconIsUsed(GameSceneId::Map, ZuliGestureType::Drag));
  const Vec2 from(400, 400);
  Shared<Input>().PushDown(0, from);
  RunFrames();
  for (int step = 1; step <= 10; ++step) {
    Shared<Input>().PushMove(0, from + Vec2(step * 20, 0));
    RunFrames();
  }
  Shared<Input>().PushUp(0, from + Vec2(200, 0));
  RunFrames(2);
  EXPECT_TRUE(GameData::SharedData().GestureIconIsUsed(GameSceneId::Map, ZuliGestureType::Drag));
  EXPECT_FALSE(GameData::SharedData().GestureIconIsUsed(GameSceneId::Map, ZuliGestureType::Pinch));
  EXPECT_EQ(panel->LocalScale(), Vec3(0.5f));
}

TEST_F(MapScene, TheLimousinesTakeTurnsAndRestBetweenTheirLegs) {
  Build(
      R"({"name": "Road", "components": {"GameMapLimoController": {"limoObject01": "Road/One", "limoObject02": "Road/Two"}},
      "children": [{"name": "One", "position": [-100, 0, 0], "components": {"SpriteAnimation": {}}},
                   {"name": "Two", "position": [100, 0, 0]}]})");
  RunFrames();
  const auto one = FindObject("One");
  ASSERT_TRUE(one);
  // FindObject() passes over inactive objects: the second car is built but hidden.
  EXPECT_FALSE(FindObject("Two"));
  // A leg of 200 units takes about 4 seconds, so after 2 the car is near x = 0.
  RunSeconds(2);
  EXPECT_NEAR(one->Trans().LocalPosition().x, 0, 3);
  RunSeconds(2.1f);
  EXPECT_EQ(one->Trans().LocalPosition(), Vec3(100, 0, 0));
  EXPECT_FALSE(one->GetComponent<SpriteAnimation>()->Loop());
  // The rest lasts about 3 seconds: the first car still shows at 6.9 seconds, and the second has
  // replaced it by 7.2.
  RunSeconds(2.8f);
  EXPECT_TRUE(FindObject("One"));
  RunSeconds(0.3f);
  const auto two = FindObject("Two");
  ASSERT_TRUE(two);
  EXPECT_FALSE(FindObject("One"));
  RunSeconds(4.1f);
  EXPECT_EQ(two->Trans().LocalPosition(), Vec3(-100, 0, 0));
}

TEST_F(MapScene, WithOnePictureMissingTheLimousineStandsStill) {
  Build(R"({"name": "Road", "components": {"GameMapLimoController": {"limoObject01": "Road/One"}},
      "children": [{"name": "One", "position": [-100, 0, 0]}]})");
  RunSeconds(2);
  ASSERT_TRUE(FindObject("One"));
  EXPECT_EQ(FindObject("One")->Trans().LocalPosition(), Vec3(-100, 0, 0));
}

}  // namespace
}  // namespace glimmora
