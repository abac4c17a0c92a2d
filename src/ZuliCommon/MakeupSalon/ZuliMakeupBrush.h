#pragma once

#include "ZuliCommon/MakeupSalon/ZuliMakeupMask.h"
#include "engine/core/Math.h"

namespace glimmora {

// A mask stamped as a square of `Size` × `Size` target texels, and the colour it mixes into the pattern.
class ZuliMakeupBrush : public ZuliMakeupMask {
 public:
  // A mixing colour of grey keeps the pattern close to itself.
  static constexpr Color32 kNeutralMix{127, 127, 127, 255};
  // No stamp is larger: far beyond any texture, and safe in integer texel arithmetic.
  static constexpr float kLargestSize = 65536;

  // Its size is half the mask's width, rounded up.
  explicit ZuliMakeupBrush(const std::shared_ptr<Texture>& brushMask = nullptr);
  ZuliMakeupBrush(int width, int height, std::vector<std::uint8_t> alphas);

  float Size() const { return mSize; }
  // Never below 1. Brushes above 8 set their stamps an eighth of their size apart, smaller ones a texel apart.
  void SetSize(float size);
  // The largest distance in texels between two stamps of one stroke.
  float PointMaxSpacing() const { return mMaxSpacing; }
  // Only red, green and blue are used.
  Color32 MixColor() const { return mMixColor; }
  void SetMixColor(Color32 color) { mMixColor = color; }

 private:
  void SizeToMask();

  float mSize = 1;
  float mMaxSpacing = 1;
  Color32 mMixColor = kNeutralMix;
};

}  // namespace glimmora
