#include "ZuliCommon/MakeupSalon/ZuliMakeupBrush.h"

#include <algorithm>

namespace glimmora {
namespace {

constexpr float kSmallestSize = 1;
constexpr float kSpacedAbove = 8;
constexpr float kSpacingPerSize = 0.125f;

}  // namespace

ZuliMakeupBrush::ZuliMakeupBrush(const std::shared_ptr<Texture>& brushMask) : ZuliMakeupMask(brushMask) {
  SizeToMask();
}

ZuliMakeupBrush::ZuliMakeupBrush(int width, int height, std::vector<std::uint8_t> alphas)
    : ZuliMakeupMask(width, height, std::move(alphas)) {
  SizeToMask();
}

void ZuliMakeupBrush::SetSize(float size) {
  // A size that is not a number counts as the smallest, and none grows past the largest.
  if (!(size >= kSmallestSize)) {
    mSize = kSmallestSize;
    mMaxSpacing = 1;
    return;
  }
  mSize = std::min(size, kLargestSize);
  mMaxSpacing = mSize > kSpacedAbove ? mSize * kSpacingPerSize : 1;
}

void ZuliMakeupBrush::SizeToMask() {
  const int half = (MaskWidth() + 1) / 2;
  SetSize(static_cast<float>(half));
}

}  // namespace glimmora
