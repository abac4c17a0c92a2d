/*
 * Turns a slider value into a texel on a sprite's middle line, converting the atlas's top-down
 * rows to the texture's bottom-up ones and clamping the coordinate that the value moves.
 */
#include "game/dress/GamePaletteSampling.h"

#include <algorithm>

namespace glimmora {

namespace {

// Sprite rows are counted from the top of the atlas, texture rows from the bottom.
int BottomRow(const AtlasSprite& sprite, int textureHeight) { return textureHeight - (sprite.y + sprite.height); }
int TopRow(const AtlasSprite& sprite, int textureHeight) { return textureHeight - sprite.y - 1; }

}  // namespace

GamePaletteTexel PaletteTexelUpward(const AtlasSprite& sprite, int textureHeight, float value) {
  const int column = static_cast<int>(static_cast<float>(sprite.width) * 0.5f + static_cast<float>(sprite.x));
  const int row = static_cast<int>(static_cast<float>(textureHeight) -
                                   ((1 - value) * static_cast<float>(sprite.height) + static_cast<float>(sprite.y)));
  // In a texture 100 high, a sprite with y 10 and height 20 covers rows 70 to 89; value 1 computes
  // 90 and is pulled back to 89. A height below one would cross the clamp's bounds.
  return {column, std::clamp(row, BottomRow(sprite, textureHeight), TopRow(sprite, textureHeight))};
}

GamePaletteTexel PaletteTexelRightward(const AtlasSprite& sprite, int textureHeight, float value) {
  const int column = static_cast<int>(static_cast<float>(sprite.x) + value * static_cast<float>(sprite.width));
  const int row = static_cast<int>(static_cast<float>(textureHeight) -
                                   (static_cast<float>(sprite.y) + static_cast<float>(sprite.height) * 0.5f));
  // With x 10 and width 20, value 1 gives column 30, one past the sprite, and becomes 29.
  return {std::clamp(column, sprite.x, sprite.x + sprite.width - 1), row};
}

}  // namespace glimmora
