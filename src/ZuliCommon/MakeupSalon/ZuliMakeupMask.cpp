/*
 * Reduces a picture to its alpha bytes. Textures and raw bytes both pass through `Take`, which
 * accepts size and bytes together or not at all, so width × height always matches the number of
 * bytes.
 */
#include "ZuliCommon/MakeupSalon/ZuliMakeupMask.h"

#include <algorithm>
#include <atomic>
#include <limits>

#include "engine/render/Texture.h"

namespace glimmora {
namespace {

// One atomic counter serves all masks, so two that change on different threads still get different
// numbers.
std::uint64_t NewRevision() {
  static std::atomic<std::uint64_t> last;
  return ++last;
}

}  // namespace

ZuliMakeupMask::ZuliMakeupMask(const std::shared_ptr<Texture>& mask) {
  if (mask) SetMask(mask);
}

ZuliMakeupMask::ZuliMakeupMask(int width, int height, std::vector<std::uint8_t> alphas) {
  Take(width, height, std::move(alphas));
}

void ZuliMakeupMask::SetMask(const std::shared_ptr<Texture>& mask) {
  if (!mask) {
    Take(0, 0, {});
    return;
  }
  const Image texels = mask->CopyOfPixels();
  std::vector<std::uint8_t> alphas(texels.texels.size());
  std::ranges::transform(texels.texels, alphas.begin(), [](Color32 texel) { return texel.a; });
  Take(texels.width, texels.height, std::move(alphas));
}

// A 4 × 4 size with only 15 bytes becomes the single texel of alpha 255, and the revision moves on
// even then.
void ZuliMakeupMask::Take(int width, int height, std::vector<std::uint8_t> alphas) {
  // Every index into the texels is an int.
  const bool sound = width > 0 && height > 0 && alphas.size() == static_cast<size_t>(width) * height &&
                     alphas.size() <= static_cast<size_t>(std::numeric_limits<int>::max());
  mMaskWidth = sound ? width : 1;
  mMaskHeight = sound ? height : 1;
  mMaskAlphas = sound ? std::move(alphas) : std::vector<std::uint8_t>{255};
  mRevision = NewRevision();
}

}  // namespace glimmora
