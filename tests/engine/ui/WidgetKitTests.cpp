/*
 * Builds widgets from JSON or in code, lets the world run for frames or seconds, and checks where
 * layout, springs, tweens, anchors, turning and sprite animation have put them. Nothing is drawn:
 * results are read from transforms and components. The atlas tests write their own description and
 * picture as files and load them as resources. Steps that act at once are checked without running
 * a frame, the others after one.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Facing.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SpringMotion.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimation.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/WidgetTween.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

class WidgetKit : public WorldTest {
 protected:
  static Vec2 PlaceOf(const std::string& name) { return Vec2(FindObject(name)->Trans().LocalPosition()); }

  void AddAtlas(const std::string& name, std::string_view description, std::string_view sheet) {
    // The description must name its texture as the atlas's name with _sheet added, or it won't
    // find the picture written here.
    AddFile(name + ".atlas.json", description);
    AddFile(name + "_sheet.png", sheet);
  }
  static std::string Png(int width, int height) {
    const Bytes bytes = EncodePng(Image(width, height, {255, 255, 255, 255}));
    return {bytes.begin(), bytes.end()};
  }
};

TEST_F(WidgetKit, GridLaysOutActiveChildrenInLinesSortedByName) {
  const auto grid = Build(R"({"name": "Grid",
      "components": {"Grid": {"cellWidth": 100, "cellHeight": 50, "maxPerLine": 2, "sortByName": true}},
      "children": [{"name": "b"}, {"name": "A"}, {"name": "off", "active": false}, {"name": "__Clear"},
                   {"name": "_c"}]})");
  RunFrames();
  // Names are not compared by their bytes, where A (65) would come before the underscore (95):
  // underscores come first and case does not count. The inactive child takes no cell, and two to a
  // line sends A and b to the second row.
  EXPECT_EQ(PlaceOf("__Clear"), Vec2(0, 0));
  EXPECT_EQ(PlaceOf("_c"), Vec2(100, 0));
  EXPECT_EQ(PlaceOf("A"), Vec2(0, -50));
  EXPECT_EQ(PlaceOf("b"), Vec2(100, -50));

  auto layout = grid->GetComponent<Grid>();
  layout->centered = true;
  // Without a limit the four children share one line. It is 3 * 100 wide between the outer cells,
  // so centred it runs from -150 to 150.
  layout->maxPerLine = 0;
  layout->Reposition();
  EXPECT_EQ(PlaceOf("__Clear"), Vec2(-150, 0));
  EXPECT_EQ(PlaceOf("b"), Vec2(150, 0));
}

TEST_F(WidgetKit, SpringMovesThePanelsContentWhileItsWindowStays) {
  auto panel = Spawn<Panel>("Panel");
  panel->SetClipSize({400, 300});
  panel->Scroll({0, 240});
  const auto motion = SpringMotion::Begin(*panel, {0, 0, 0}, 13);
  RunFrames();
  const float first = panel->Trans().LocalPosition().y;
  EXPECT_LT(first, 240);
  // One frame has to move the content, but by less than half of the way.
  EXPECT_GT(first, 120);
  EXPECT_TRUE(RunUntil([&] { return motion->IsFinished(); }, 2));
  // The comparison is exact, so the spring must set its target at the end and not merely come near
  // it.
  EXPECT_EQ(panel->Trans().LocalPosition(), kZero);
  EXPECT_EQ(panel->ClipOffset(), Vec2(0));
  // A new motion replaces the running one on the same component.
  EXPECT_EQ(SpringMotion::Begin(*panel, {0, -300, 0}, 13), motion);
}

TEST_F(WidgetKit, TweensPlayOnceLoopOrPingPongAndColourAPanelsAlpha) {
  const auto object = Build(R"({"name": "Star", "components": {
      "Sprite": {},
      "ScaleTween": {"from": [1, 1, 1], "to": [2, 2, 1], "duration": 0.5},
      "ColorTween": {"from": [1, 1, 1, 1], "to": [1, 0, 0, 0], "duration": 1, "style": "PingPong"}}})");
  auto scale = object->GetComponent<ScaleTween>();
  int finished = 0;
  // Half of the tween's 0.5 s gives a scale of 1.5. After 0.75 s it is past its end, where it must
  // hold the final scale, switch itself off and report just once.
  scale->onFinished.Add(object.Get(), [&] { ++finished; });
  RunSeconds(0.25f);
  EXPECT_NEAR(object->Trans().LocalScale().x, 1.5f, 0.05f);
  RunSeconds(0.5f);
  EXPECT_EQ(object->Trans().LocalScale(), Vec3(2, 2, 1));
  EXPECT_FALSE(scale->Enabled());
  EXPECT_EQ(finished, 1);
  // Enabled again, one that played once starts over.
  scale->to = {3, 3, 1};
  scale->SetEnabled(true);
  RunSeconds(0.6f);
  EXPECT_EQ(object->Trans().LocalScale(), Vec3(3, 3, 1));
  EXPECT_EQ(finished, 2);
  // At 1.35 s the ping-pong is on its way back.
  EXPECT_NEAR(object->GetComponent<Sprite>()->Alpha(), 0.35f, 0.05f);

  auto fade = Spawn<Panel>("Panel")->Object().AddComponent<ColorTween>();
  fade->to = kClear;
  RunSeconds(1.1f);
  EXPECT_EQ(fade->GetComponent<Panel>()->Alpha(), 0);
}

TEST_F(WidgetKit, TweenPlayerPlaysAllTheTweensBelowItFromTheirBeginnings) {
  const auto object = Build(R"({"name": "Group", "components": {"TweenPlayer": {}}, "children": [
      {"name": "Slide", "components": {"PositionTween": {"from": [0, 0, 0], "to": [100, 0, 0], "duration": 0.5}}},
      {"name": "Turn", "components": {"RotationTween": {"to": [0, 0, 90], "duration": 0.5, "delay": 0.5}}}]})");
  // The turn waits 0.5 s and takes another 0.5 s, so after 1.1 s both tweens have ended and the
  // player has to restart them.
  RunSeconds(1.1f);
  EXPECT_EQ(PlaceOf("Slide"), Vec2(100, 0));
  object->GetComponent<TweenPlayer>()->PlayForward();
  // No frame has run since the call, so the start values are put in place at once.
  EXPECT_EQ(PlaceOf("Slide"), Vec2(0, 0));
  RunSeconds(0.25f);
  EXPECT_NEAR(PlaceOf("Slide").x, 50, 3);
  // At 0.25 s the slide is half way, while the turn is still waiting and has to show its own
  // start.
  EXPECT_TRUE(IsNear(FindObject("Turn")->Trans().LocalEuler(), kZero, 0.01f));
  RunSeconds(1);
  EXPECT_TRUE(IsNear(FindObject("Turn")->Trans().LocalEuler(), {0, 0, 90}, 0.01f));
}

TEST_F(WidgetKit, AnchorsCountFromTheScreensEdgesAndStretchFitsIt) {
  const auto root = Build(R"({"name": "Root", "components": {"UiRoot": {}}, "children": [
      {"name": "TopRight", "position": [-10, -20, 0], "components": {"Anchor": {"edge": "TopRight"}}},
      {"name": "Left", "components": {"Anchor": {"edge": "Left"}}},
      {"name": "Back", "components": {"Widget": {}, "Stretch": {"fit": "Both"}}},
      {"name": "Cover", "components": {"Widget": {"size": [1024, 1024]}, "Stretch": {"fit": "Cover"}}}]})");
  // A screen of 1366 by 768 is 1366 units wide.
  EXPECT_TRUE(IsNear(Vec3(PlaceOf("TopRight"), 0), {683 - 10, 384 - 20, 0}));
  EXPECT_TRUE(IsNear(Vec3(PlaceOf("Left"), 0), {-683, 0, 0}));
  EXPECT_TRUE(IsNear(Vec3(FindObject("Back")->GetComponent<Widget>()->Size(), 0), {1366, 768, 0}));
  RunFrames();
  // To cover the screen the larger ratio counts: 1366 / 1024 = 1.33 for the width against 768 /
  // 1024 = 0.75 for the height.
  EXPECT_NEAR(FindObject("Cover")->Trans().LocalScale().x, 1366.f / 1024, 0.0001f);
  EXPECT_TRUE(IsNear(root->Trans().LocalScale(), Vec3(2.f / 768)));
}

TEST_F(WidgetKit, AutoYawTurnsByThePlaceAcrossTheViewAndLookAtTurnsTowardItsTarget) {
  auto camera = Spawn<Camera>("Camera");
  camera->Trans().SetPosition({0, 0, -10});
  auto yaw = Spawn<AutoYaw>("Heroine");
  yaw->Object().Trans().SetLocalEuler({30, 0, 0});
  // This is half the width of the view at distance 10, so the object stands half way to the right
  // edge, which gives a yaw of 10 degrees. The pitch of 30 set before is overwritten with 0.
  const float halfWidth = 10 * std::tan(glm::radians(30.f)) * 1366 / 768;
  yaw->Trans().SetPosition({halfWidth / 2, 0, 0});
  RunFrames(2);
  EXPECT_TRUE(IsNear(yaw->Trans().LocalEuler(), {0, 10, 0}, 0.01f));
  EXPECT_EQ(yaw->ViewCamera(), camera);

  auto look = Spawn<LookAtTarget>("Looker");
  look->target = camera->Trans();
  // The target is straight behind, so the speed must be high enough for half a turn within two
  // frames.
  look->speed = 1000;
  RunFrames(2);
  EXPECT_TRUE(IsNear(look->Trans().Forward(), {0, 0, -1}, 0.001f));
}

TEST_F(WidgetKit, SpriteAnimationShowsTheFramesOfItsPrefixInTurn) {
  AddAtlas("walk", R"({"texture": "walk_sheet", "scale": 1, "sprites": {
      "walk_1": {"rect": [0, 0, 2, 2]}, "walk_2": {"rect": [2, 0, 2, 2]}, "walk_10": {"rect": [4, 0, 2, 2]},
      "idle": {"rect": [6, 0, 2, 2]}}})",
           Png(8, 2));
  const auto object = Build(R"({"name": "Walker", "components": {
      "Sprite": {"atlas": "walk", "sprite": "idle"}, "SpriteAnimation": {"prefix": "walk_", "framesPerSecond": 10}}})");
  auto sprite = object->GetComponent<Sprite>();
  std::vector<std::string> shown;
  for (int frame = 0; frame < 4; ++frame) {
    RunSeconds(0.1f);
    shown.push_back(sprite->SpriteName());
  }
  // The frames go by their number, since sorted as text walk_10 would come before walk_2. The
  // first check comes after one step, so it finds walk_2, and after walk_10 the animation starts
  // over. The idle sprite lacks the prefix and never shows.
  EXPECT_THAT(shown, ElementsAre("walk_2", "walk_10", "walk_1", "walk_2"));
  EXPECT_EQ(sprite->Size(), Vec2(2, 2));
}

TEST_F(WidgetKit, AtlasReadsItsSpritesAndNamesTheFileThatIsUnsound) {
  AddAtlas("good", R"({"texture": "good_sheet", "scale": 2, "sprites": {
      "pill": {"rect": [0, 0, 8, 4], "border": [2, 2, 0, 0]}}})",
           Png(8, 4));
  const auto atlas = Resources().Find<Atlas>("good");
  ASSERT_TRUE(atlas);
  // The scale divides texels into units: 8 by 4 texels at 2 make 4 by 2.
  EXPECT_EQ(atlas->SizeOf("pill"), Vec2(4, 2));
  EXPECT_EQ(atlas->Find("pill")->border.left, 2);
  EXPECT_EQ(atlas->SizeOf("none"), Vec2(0));
  EXPECT_EQ(atlas->Sheet()->GetPixel(1, 1), kWhite);

  const std::string png = Png(8, 4);
  const std::pair<std::string, std::string> broken[] = {
      {R"({"texture": "cut_sheet", "sprites": {}})", "cut_sheet.png"},
      {R"({"texture": "good_sheet", "sprites": {"x": {"rect": [4, 0, 8, 4]}}})", "bad.atlas.json"},
      {R"({"texture": "good_sheet", "sprites": )", "bad.atlas.json"},
  };
  // Twenty bytes hold the PNG signature and the beginning of the header but no pixels. The log has
  // to name this picture and not the description that refers to it.
  AddFile("cut_sheet.png", png.substr(0, 20));
  for (const auto& [description, named] : broken) {
    AddFile("bad.atlas.json", description);
    // Two of the cases share a file name, so the count is compared with the one just before the
    // load.
    const int before = Logged(named);
    // All cases use the same name, so what was loaded under it is dropped first and the new
    // description gets read. The rectangle in the second case ends at 4 + 8 = 12, beyond the
    // sheet's width of 8.
    Resources().UnloadUnused();
    EXPECT_FALSE(Resources().Find<Atlas>("bad"));
    EXPECT_EQ(Logged(named), before + 1) << description;
  }
}

}  // namespace
}  // namespace glimmora
