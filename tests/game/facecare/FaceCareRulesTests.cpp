#include <gtest/gtest.h>

#include "game/facecare/GameFaceCareRules.h"

namespace glimmora {
namespace {

using namespace GameFaceCareRules;

TEST(FaceCareRules, APimpleIsUnderTheTipOnlyStrictlyInsideItsBox) {
  const Vec2 pimple{0.5f, 0.25f};
  EXPECT_TRUE(PimpleIsUnderTip(pimple, pimple));
  EXPECT_TRUE(PimpleIsUnderTip(pimple + Vec2(kPimpleReach * 0.99f, -kPimpleReach * 0.99f), pimple));
  // Exactly 5/512 away on either axis is outside.
  EXPECT_FALSE(PimpleIsUnderTip({pimple.x + kPimpleReach, pimple.y}, pimple));
  EXPECT_FALSE(PimpleIsUnderTip({pimple.x, pimple.y - kPimpleReach}, pimple));
}

TEST(FaceCareRules, ACucumberTakesAPlaceWithinFiftyPixelsAt768High) {
  const Vec2 place{400, 400};
  EXPECT_TRUE(IsNearPlace({449, 351}, place, 768));
  EXPECT_FALSE(IsNearPlace({450, 400}, place, 768));
  // The reach grows with the screen.
  EXPECT_TRUE(IsNearPlace({450, 400}, place, 1536));
}

TEST(FaceCareRules, TheStripKeepsTheRightEdgeInProportionToTheHeight) {
  const Rect strip = ToolBarStrip(1366, 768);
  EXPECT_EQ(strip, (Rect{1166, 0, 200, 768}));
  EXPECT_EQ(ToolBarStrip(2048, 1536), (Rect{1648, 0, 400, 1536}));
  EXPECT_TRUE(InStrip(strip, {1166, 0}));
  EXPECT_FALSE(InStrip(strip, {1366, 10}));
  EXPECT_FALSE(InStrip(strip, {1165.9f, 10}));
}

TEST(FaceCareRules, BrushSizesFollowTheStepTables) {
  struct Case {
    int step;
    int width;
    float spa;
    float makeup;
  };
  // Spa: mask, picker, cotton bud, concealer, ball pen, cleanser. Make-up: gloss, rouge, shadow, lipstick, liner.
  const Case cases[] = {{0, 256, 128, 42}, {1, 256, 32, 256}, {2, 256, 32, 32},
                        {3, 255, 127, 42}, {4, 7, 1, 1},      {5, 1, 0, 0}};
  for (const auto& [step, width, spa, makeup] : cases) {
    EXPECT_EQ(SpaBrushSize(step, width), spa) << step;
    if (step < kMakeupStepCount) {
      EXPECT_EQ(MakeupBrushSize(step, width), makeup) << step;
    }
  }
}

TEST(FaceCareRules, StepRowsNameTheirLayersAndKits) {
  EXPECT_FALSE(SpaStep(-1));
  EXPECT_FALSE(SpaStep(kSpaStepCount));
  EXPECT_FALSE(MakeupStep(kMakeupStepCount));
  // The mask and the cleanser lie on the detail texture, above every blemish.
  for (const int step : {0, 5}) EXPECT_TRUE(SpaStep(step)->onDetailTexture);
  for (const int step : {1, 2, 3, 4}) {
    EXPECT_FALSE(SpaStep(step)->onDetailTexture);
    EXPECT_LT(SpaStep(step)->layerId, SpaStep(5)->layerId);
  }
  EXPECT_EQ(SpaStep(1)->fillMode, ZuliMakeupPattern::FillMode::BrushArea);
  // Lipstick paints over lip gloss: one layer.
  EXPECT_EQ(MakeupStep(0)->layerId, MakeupStep(3)->layerId);
  EXPECT_STREQ(MakeupStep(2)->brushMask, "brush/brush_a10");
}

}  // namespace
}  // namespace glimmora
