#include <gtest/gtest.h>

#include "game/dress/GamePaletteSampling.h"

namespace glimmora {
namespace {

TEST(PaletteSampling, ReadsAlongTheMiddleLineAndStaysInsideTheSprite) {
  // 8 wide, 50 high, 10 texels below the top of a 256 high atlas: rows 196 to 245 from the bottom.
  const AtlasSprite sprite{100, 10, 8, 50};
  struct Case {
    float value;
    GamePaletteTexel upward;
  };
  for (const auto& [value, upward] : {Case{0, {104, 196}}, Case{0.5f, {104, 221}}, Case{1, {104, 245}}}) {
    EXPECT_EQ(PaletteTexelUpward(sprite, 256, value), upward) << value;
  }
  const AtlasSprite track{20, 40, 200, 16};
  EXPECT_EQ(PaletteTexelRightward(track, 256, 0), (GamePaletteTexel{20, 208}));
  EXPECT_EQ(PaletteTexelRightward(track, 256, 0.5f), (GamePaletteTexel{120, 208}));
  EXPECT_EQ(PaletteTexelRightward(track, 256, 1), (GamePaletteTexel{219, 208}));
}

}  // namespace
}  // namespace glimmora
