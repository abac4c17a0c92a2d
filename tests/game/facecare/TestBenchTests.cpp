/*
 * Checks where the panel stands on the screen and how far its brush-width slider goes.
 */
#include <gtest/gtest.h>

#include "game/facecare/TestBenchPanel.h"

namespace glimmora {
namespace {

TEST(TestBenchPanel, KeepsTheRightEighthOfTheScreen) {
  EXPECT_EQ(TestBenchPanel::RectFor(1000, 600), (Rect{875, 0, 125, 600}));
  // 1366 * 7 / 8 = 1195.25 and 1366 / 8 = 170.75 both lose their fraction.
  EXPECT_EQ(TestBenchPanel::RectFor(1366, 768), (Rect{1195, 0, 170, 768}));
}

TEST(TestBenchPanel, TheWidthSliderReachesTheMaskOr32) {
  EXPECT_EQ(TestBenchPanel::LargestBrushWidth(16), 32);
  EXPECT_EQ(TestBenchPanel::LargestBrushWidth(64), 64);
}

}  // namespace
}  // namespace glimmora
