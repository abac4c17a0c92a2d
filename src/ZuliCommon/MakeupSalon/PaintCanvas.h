#pragma once

#include <array>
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
// apart, and each step composites once the texels whose layer its stamps changed.
class PaintCanvas {
 public:
  // Composites into a picture of its own.
  explicit PaintCanvas(Image untouched);
  // Composites into `*composite`, which holds the untouched picture now and outlives the canvas. Once its size
  // changes, the canvas paints no more.
  explicit PaintCanvas(Image* composite);
  ~PaintCanvas();
  PaintCanvas(const PaintCanvas&) = delete;
  PaintCanvas& operator=(const PaintCanvas&) = delete;

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  // The composite of the layers over the untouched texels.
  const Image& Pixels() const { return *mPixels; }

  // The layer with that id, transparent when it is new. Layers live as long as the canvas.
  ZuliMakeupCanvasLayer& Layer(int id);
  // From the lowest id up.
  std::vector<const ZuliMakeupCanvasLayer*> SortedLayers() const;

  // One step of a stroke to the texture coordinate `uv`, usually from 0 to 1. Answers the block of texels that the
  // step may have changed, or nothing when it could not paint: when a tool is missing, the layer is another canvas's,
  // or `uv` is not a number or lies more than a texture beyond an edge. Such a step also ends the stroke.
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
  const std::uint32_t* OverlayFor(Color32 mix);
  PixelRect CompositeTouched();
  // Composites the texels of the row that wait for it.
  void CompositeRow(int y);

  bool HoldsItsSize() const;

  int mWidth = 0, mHeight = 0;
  std::vector<Color32> mUntouched;
  Image mOwnPixels;
  Image* mPixels = &mOwnPixels;
  // A layer, and in each of its rows the columns from the first to past the last that may hold paint.
  struct Sheet {
    Sheet(int id, int width, int height);
    void Clear();
    std::vector<Color32>& Pixels() { return layer.mLayerPixels; }

    ZuliMakeupCanvasLayer layer;
    std::vector<int> from, to;
  };
  // Null for a layer of another canvas.
  Sheet* SheetOf(const ZuliMakeupCanvasLayer* layer) const;
  void TakeOutsideWrites();

  std::map<int, std::unique_ptr<Sheet>> mLayers;
  std::vector<Sheet*> mSortedLayers;
  bool mIsPainting = false;
  Vec2 mLastPoint{0, 0};
  std::unique_ptr<TouchedRows> mTouched;
  std::unique_ptr<BrushSamples> mBrushSamples;
  // The rows of the layers that the row being composited shows.
  std::vector<const Color32*> mShown;
  std::optional<Color32> mOverlayMix;
  std::array<std::uint32_t, 3 * 256> mOverlay{};
};

}  // namespace glimmora
