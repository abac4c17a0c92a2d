/*
 * Fixes the layer's texel count when it is made, with a negative count taken as zero, and orders
 * layers by id alone, whatever they hold.
 */
#include "ZuliCommon/MakeupSalon/ZuliMakeupCanvasLayer.h"

#include <algorithm>

namespace glimmora {

ZuliMakeupCanvasLayer::ZuliMakeupCanvasLayer(int id, int pixelCount)
    : mPixelCount(std::max(pixelCount, 0)), mLayerId(id), mLayerPixels(mPixelCount) {}

void ZuliMakeupCanvasLayer::Reset() { mLayerPixels.assign(mPixelCount, Color32{}); }

int ZuliMakeupCanvasLayer::CompareTo(const ZuliMakeupCanvasLayer* other) const {
  if (!other) return 1;
  return mLayerId < other->mLayerId ? -1 : mLayerId > other->mLayerId ? 1 : 0;
}

}  // namespace glimmora
