#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace glimmora {

// One transparent sheet over a painted texture, a texel for each of the texture's. Higher ids lie on top.
class ZuliMakeupCanvasLayer {
 public:
  ZuliMakeupCanvasLayer(int id, int pixelCount);
  virtual ~ZuliMakeupCanvasLayer() = default;

  int LayerId() const { return mLayerId; }
  // For writing, which a canvas that shows the layer then takes into account everywhere.
  std::vector<Color32>& LayerPixels() {
    mWrittenOutside = true;
    return mLayerPixels;
  }
  const std::vector<Color32>& LayerPixels() const { return mLayerPixels; }
  // Makes every texel transparent black.
  void Reset();
  // Below zero when this layer lies below the other, above zero when above or when there is no other.
  virtual int CompareTo(const ZuliMakeupCanvasLayer* other) const;

 private:
  friend class PaintCanvas;

  int mPixelCount;
  int mLayerId;
  std::vector<Color32> mLayerPixels;
  // Whether texels may have been written other than by a canvas's painting.
  bool mWrittenOutside = false;
};

}  // namespace glimmora
