/*
 * Checks small decorative components in hand-built trees, without a game level. Stars wait, then
 * pulse to a random size, and a group of lights shows its child sprites in turn. The look-at
 * component owns a helper object that it turns towards and that exists only while the component is
 * enabled. Random values are tested by range and by a time limit, not by exact numbers.
 */
#include "app/Components.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetTween.h"
#include "game/shell/GameLookAt.h"
#include "game/shell/GameStarEffect.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

class StarsAndLooks : public WorldTest {
 protected:
  StarsAndLooks() { RegisterAllComponents(); }
};

TEST_F(StarsAndLooks, AStarPulsesToASizeInItsRangeWithinSevenSeconds) {
  const auto star = Build(R"({"name": "Star", "components": {"Sprite": {},
      "ScaleTween": {"from": 1, "to": 1, "duration": 1, "style": "PingPong"},
      "GameStarEffect": {"starMinSize": 1.5, "starMaxSize": 2}}})");
  const auto tween = star->GetComponent<ScaleTween>();
  // The first frame lets the effect switch off the tween, which the JSON leaves enabled; otherwise
  // the wait below would end at once.
  RunFrames();
  EXPECT_FALSE(tween->Enabled());
  ASSERT_TRUE(RunUntil([&] { return tween->Enabled(); }, 7.1f));
  // The tween was built with a target of 1, so a value from 1.5 to 2 must have been written by the
  // effect.
  EXPECT_GE(tween->to.x, 1.5f);
  EXPECT_LE(tween->to.x, 2.f);
  EXPECT_EQ(tween->to.z, 1);
  EXPECT_GE(tween->duration, 0.5f);
  EXPECT_LE(tween->duration, 1.f);
}

TEST_F(StarsAndLooks, OnTheBackgroundPanelStarsGrowLarger) {
  Build(R"({"name": "Panel-Background", "children": [{"name": "Star", "components": {"Sprite": {}, "ScaleTween": {},
      "GameStarEffect": {}}}]})");
  // The sizes are left out of the JSON, so the larger range comes from the component itself, by
  // way of the panel above it.
  RunFrames();
  const auto star = FindObject("Star")->GetComponent<GameStarEffect>();
  EXPECT_EQ(star->starMinSize, 2);
  EXPECT_EQ(star->starMaxSize, 2.6f);
}

TEST_F(StarsAndLooks, TheLightsShowOneSpriteAtATimeAndALoneOneStaysLit) {
  Build(R"({"name": "Light_left", "components": {"GameStarEffect": {}}, "children": [
      {"name": "A", "components": {"Sprite": {}}}, {"name": "B", "components": {"Sprite": {}}},
      {"name": "C", "components": {"Sprite": {}}}]})");
  // Counts the active sprites, since FindObject() gives null for a hidden one.
  const auto lit = [&] {
    int count = 0;
    for (const char* name : {"A", "B", "C"}) count += FindObject(name) ? 1 : 0;
    return count;
  };
  RunFrames();
  EXPECT_EQ(lit(), 1);
  const int first = FindObject("Light_left")->GetComponent<GameStarEffect>()->index;
  ASSERT_TRUE(RunUntil([&] { return FindObject("Light_left")->GetComponent<GameStarEffect>()->index != first; }, 3));
  EXPECT_EQ(lit(), 1);

  Build(R"({"name": "Light_left", "components": {"GameStarEffect": {}}, "children": [
      {"name": "Alone", "components": {"Sprite": {}}}]})");
  // Three lights change within 3 seconds, so 10 seconds leave a lone one time for several turns in
  // which it could wrongly go dark.
  RunSeconds(10);
  EXPECT_TRUE(FindObject("Alone"));
}

TEST_F(StarsAndLooks, TheLookAtFacesItsFocusWhichLivesWhileItIsEnabled) {
  const auto looker = Build(R"({"name": "Looker", "components": {"GameLookAt": {}}})");
  const auto look = looker->GetComponent<GameLookAt>();
  ASSERT_TRUE(look->focusHelper);
  EXPECT_EQ(look->focusHelper->Name(), "focus_helper");
  look->focusHelper->Trans().SetPosition({5, 0, 0});
  RunFrames();
  EXPECT_TRUE(IsNear(looker->Trans().Forward(), kRight));
  // This second reference shows that the helper object itself is destroyed at once, and not merely
  // that the component's field is cleared.
  const auto focus = look->focusHelper;
  look->SetEnabled(false);
  EXPECT_FALSE(focus);
  EXPECT_FALSE(look->focusHelper);
  look->SetEnabled(true);
  EXPECT_TRUE(look->focusHelper);
}

}  // namespace
}  // namespace glimmora
