#pragma once

#include "engine/ui/Atlas.h"

namespace glimmora {

// Where a slider's value falls on a palette sprite, as a texel of its atlas with rows counted from the bottom. Both
// stay inside the sprite at either end of the slider.
struct GamePaletteTexel {
  int column = 0;
  int row = 0;

  bool operator==(const GamePaletteTexel&) const = default;
};

// Along the sprite's vertical middle line, from its bottom at 0 to its top at 1.
GamePaletteTexel PaletteTexelUpward(const AtlasSprite& sprite, int textureHeight, float value);
// Along the sprite's horizontal middle line, from its left at 0 to its right at 1.
GamePaletteTexel PaletteTexelRightward(const AtlasSprite& sprite, int textureHeight, float value);

}  // namespace glimmora
