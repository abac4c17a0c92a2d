#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace glimmora {

class Texture;

// The colours that a brush lays down, in the pattern's texel order. Without a picture it is one white texel.
class ZuliMakeupPattern {
 public:
  // Over what the pattern is stretched.
  enum class FillMode {
    // The whole target texture.
    CanvasArea = 0,
    // Each stamp, like the brush mask.
    BrushArea = 1,
  };

  explicit ZuliMakeupPattern(const std::shared_ptr<Texture>& mask = nullptr, FillMode fillMode = FillMode::CanvasArea);
  // `pixels` holds width × height texels; a pattern without texels is the one of no picture.
  ZuliMakeupPattern(int width, int height, std::vector<Color32> pixels, FillMode fillMode = FillMode::CanvasArea);

  void SetPatternMask(const std::shared_ptr<Texture>& mask);
  int MaskWidth() const { return mMaskWidth; }
  int MaskHeight() const { return mMaskHeight; }
  const std::vector<Color32>& PatternPixels() const { return mMaskPixels; }
  FillMode PatternFillMode() const { return mFillMode; }

 private:
  void Take(int width, int height, std::vector<Color32> pixels);

  int mMaskWidth = 1;
  int mMaskHeight = 1;
  std::vector<Color32> mMaskPixels{{255, 255, 255, 255}};
  FillMode mFillMode = FillMode::CanvasArea;
};

}  // namespace glimmora
