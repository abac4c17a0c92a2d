/*
 * Keeps a pattern's colours together with their width and height. Textures and raw texels both go
 * through `Take`, so the size always matches the number of texels.
 */
#include "ZuliCommon/MakeupSalon/ZuliMakeupPattern.h"

#include <limits>

#include "engine/render/Texture.h"

namespace glimmora {

ZuliMakeupPattern::ZuliMakeupPattern(const std::shared_ptr<Texture>& mask, FillMode fillMode) : mFillMode(fillMode) {
  if (mask) SetPatternMask(mask);
}

ZuliMakeupPattern::ZuliMakeupPattern(int width, int height, std::vector<Color32> pixels, FillMode fillMode)
    : mFillMode(fillMode) {
  Take(width, height, std::move(pixels));
}

void ZuliMakeupPattern::SetPatternMask(const std::shared_ptr<Texture>& mask) {
  if (!mask) {
    Take(0, 0, {});
    return;
  }
  Image texels = mask->CopyOfPixels();
  Take(texels.width, texels.height, std::move(texels.texels));
}

// The product is taken in `size_t`, so that a large width and height are not multiplied as ints. A
// 2 × 3 size with 5 texels fails the test and becomes one opaque white texel.
void ZuliMakeupPattern::Take(int width, int height, std::vector<Color32> pixels) {
  // Every index into the texels is an int.
  const bool sound = width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height &&
                     pixels.size() <= static_cast<size_t>(std::numeric_limits<int>::max());
  mMaskWidth = sound ? width : 1;
  mMaskHeight = sound ? height : 1;
  mMaskPixels = sound ? std::move(pixels) : std::vector<Color32>{{255, 255, 255, 255}};
}

}  // namespace glimmora
