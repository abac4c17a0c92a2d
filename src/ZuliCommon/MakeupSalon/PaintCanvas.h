#pragma once

#include <map>
#include <memory>
#include <optional>

#include "ZuliCommon/MakeupSalon/ZuliMakeupBrush.h"
#include "ZuliCommon/MakeupSalon/ZuliMakeupCanvasLayer.h"
#include "ZuliCommon/MakeupSalon/ZuliMakeupPattern.h"
#include "engine/render/Image.h"

namespace glimmora {

// What one step of a stroke paints with. All of them are needed.
struct PaintTools {
  const ZuliMakeupBrush* brush = nullptr;
  // Where paint may land on the target.
  const ZuliMakeupMask* canvasMask = nullptr;
  const ZuliMakeupPattern* pattern = nullptr;
  ZuliMakeupCanvasLayer* layer = nullptr;
  // Lowers the layer's alpha under the brush instead of painting.
  bool erase = false;
};

// The texels that a paint kit works on, apart from any texture: the untouched picture, transparent layers over it,
// and their composite. A stroke stamps the brush into a layer along the finger's way, at most the brush's spacing
// apart, and each step composites once what its stamps touched.
class PaintCanvas {
 public:
  explicit PaintCanvas(Image untouched);
  ~PaintCanvas();
  PaintCanvas(const PaintCanvas&) = delete;
  PaintCanvas& operator=(const PaintCanvas&) = delete;

  int Width() const { return mPixels.width; }
  int Height() const { return mPixels.height; }
  // The composite of the layers over the untouched texels.
  const Image& Pixels() const { return mPixels; }
  const std::vector<Color32>& UntouchedPixels() const { return mUntouched; }

  // The layer with that id, transparent when it is new. Layers live as long as the canvas.
  ZuliMakeupCanvasLayer& Layer(int id);
  // From the lowest id up.
  const std::vector<ZuliMakeupCanvasLayer*>& SortedLayers() const { return mSortedLayers; }

  // One step of a stroke to the texture coordinate `uv`, usually from 0 to 1. Answers the block of texels that the
  // step may have changed, or nothing when it could not paint: when a tool is missing, or when `uv` is not a number
  // or lies more than a texture beyond an edge. Such a step also ends the stroke.
  std::optional<PixelRect> Paint(Vec2 uv, const PaintTools& tools);
  // The next step starts a stroke of its own, at its own point.
  void EndStroke() { mIsPainting = false; }
  bool IsPainting() const { return mIsPainting; }

  // Makes a layer of this canvas transparent, and composites every texel again.
  void Reset(ZuliMakeupCanvasLayer& layer);

 private:
  class Stamper;
  struct TouchedRows;
  struct BrushSamples;

  bool CanPaint(const PaintTools& tools) const;
  const BrushSamples* SamplesFor(const ZuliMakeupBrush& brush, int side);
  PixelRect CompositeTouched();
  void CompositeRow(int y, int from, int to);

  Image mPixels;
  std::vector<Color32> mUntouched;
  std::map<int, std::unique_ptr<ZuliMakeupCanvasLayer>> mLayers;
  std::vector<ZuliMakeupCanvasLayer*> mSortedLayers;
  bool mIsPainting = false;
  Vec2 mLastPoint{0, 0};
  std::unique_ptr<TouchedRows> mTouched;
  std::unique_ptr<BrushSamples> mBrushSamples;
};

}  // namespace glimmora
