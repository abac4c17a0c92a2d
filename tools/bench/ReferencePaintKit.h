/*
 * Paints on a texture in layers, one texel at a time, as a yardstick for a faster painter. Paint
 * turns a point into one or more stamps; PaintTap clips each stamp and finds the mask, brush and
 * pattern texel for every target; PaintPixel or ErasePixel changes the current layer, and
 * UpdateTargetPixel then composites all layers over the original picture. The result gathers in
 * mPixels and is copied to the texture at the end of the step. Brush, mask, pattern and a current
 * layer must be set before painting, and PaintEnd separates strokes.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "ZuliCommon/MakeupSalon/ZuliMakeupBrush.h"
#include "ZuliCommon/MakeupSalon/ZuliMakeupCanvasLayer.h"
#include "ZuliCommon/MakeupSalon/ZuliMakeupPattern.h"
#include "engine/render/Texture.h"

namespace glimmora {

// The paint kit's arithmetic written out as plainly as it reads: every texel of every stamp is painted and
// composited on its own, and every step writes the whole texture. The kit must give the same bytes, and faster.
// Its guards against bad input are the kit's: a point that is not a number or lies more than a texture beyond an
// edge ends the stroke, and no source is read outside its texels.
class ReferencePaintKit {
 public:
  explicit ReferencePaintKit(std::shared_ptr<Texture> texture)
      : mTexture(std::move(texture)),
        mWidth(mTexture->Width()),
        mHeight(mTexture->Height()),
        mPixels(mTexture->Pixels().texels),
        mOriginPixels(mPixels) {}

  // Paint needs all three, even to erase; while one is null it paints nothing and ends the stroke.
  std::shared_ptr<ZuliMakeupBrush> brush;
  std::shared_ptr<ZuliMakeupMask> paintMask;
  std::shared_ptr<ZuliMakeupPattern> pattern;
  bool eraseMode = false;

  const std::vector<Color32>& Pixels() const { return mPixels; }

  // Makes the layer on first use and keeps the list sorted by CompareTo, which fixes the order of
  // compositing whatever order the layers were chosen in.
  void SetCurrentCanvasLayer(int id) {
    auto& layer = mLayers[id];
    if (!layer) {
      layer = std::make_unique<ZuliMakeupCanvasLayer>(id, mWidth * mHeight);
      mSortedLayers.push_back(layer.get());
      std::sort(mSortedLayers.begin(), mSortedLayers.end(),
                [](const auto* a, const auto* b) { return a->CompareTo(b) < 0; });
    }
    mLayer = layer.get();
  }

  void Paint(float u, float v) {
    // Comparisons with NaN are false, so such a point is not near either.
    const bool near = u >= -1 && u <= 2 && v >= -1 && v <= 2;
    if (!brush || !paintMask || !pattern || !mLayer || mPixels.empty() || !near) {
      mIsPainting = false;
      return;
    }
    const float px = u * static_cast<float>(mWidth);
    const float py = v * static_cast<float>(mHeight);
    // A stroke's first point becomes its own predecessor: the distance is 0 and only the stamp at
    // the point itself is made.
    if (!mIsPainting) {
      mIsPainting = true;
      mLastX = px;
      mLastY = py;
    }
    const float size = brush->Size();
    float cornerX = mLastX - size * 0.5f;
    float cornerY = mLastY - size * 0.5f;
    const float distance = std::sqrt((px - mLastX) * (px - mLastX) + (py - mLastY) * (py - mLastY));
    const int quarterWidth = mWidth / 4;
    const int quarterHeight = mHeight / 4;
    // A jump of a quarter of either side or more is not filled in: on 1024 texels, a move of 256
    // leaves just the stamp at its end.
    if (distance < static_cast<float>(quarterWidth) && distance < static_cast<float>(quarterHeight)) {
      // Splits the way so that no gap exceeds the spacing. With a distance of 50 and a spacing of
      // 20, n is 3: the loop makes two stamps and the call after it the third.
      const int n = static_cast<int>(std::ceil(distance / brush->PointMaxSpacing()));
      if (n >= 2) {
        const float stepX = (px - mLastX) / static_cast<float>(n);
        const float stepY = (py - mLastY) / static_cast<float>(n);
        for (int i = 0; i < n - 1; ++i) {
          cornerX += stepX;
          cornerY += stepY;
          PaintTap(cornerX, cornerY);
        }
      }
    }
    // Placed from the point itself and not from the summed steps, so rounding does not shift the
    // end.
    PaintTap(px - size * 0.5f, py - size * 0.5f);
    Upload();
    mLastX = px;
    mLastY = py;
  }

  void PaintEnd() { mIsPainting = false; }

  void ResetCurrentLayer() {
    if (!mLayer) return;
    mLayer->Reset();
    // Every texel is composited again, since what the layer covered may show now.
    for (int i = 0; i < mWidth * mHeight; ++i) UpdateTargetPixel(i);
    Upload();
  }

 private:
  void PaintTap(float px, float py) {
    const int s = static_cast<int>(brush->Size());
    int x0 = static_cast<int>(px);
    int y0 = static_cast<int>(py);
    const int bw = brush->MaskWidth(), bh = brush->MaskHeight();
    const int mw = paintMask->MaskWidth(), mh = paintMask->MaskHeight();
    const int pw = pattern->MaskWidth(), ph = pattern->MaskHeight();
    // Brush texels per painted texel, starting half a step in to sample at centres: a brush 256
    // wide at size 128 has step 2 and start 1.
    const float sx = static_cast<float>(bw) / static_cast<float>(s);
    const float sy = static_cast<float>(bh) / static_cast<float>(s);
    float ux = sx * 0.5f;
    float uy = sy * 0.5f;
    int cw = s;
    int ch = s;
    // What hangs over the left edge is cut off and the brush starts further in. With x0 = -10,
    // size 128 and step 2, 118 columns remain and the start is 1 + 20 = 21.
    if (x0 < 0) {
      ux = sx * 0.5f - sx * static_cast<float>(x0);
      cw = s + x0;
      x0 = 0;
    }
    if (x0 + cw >= mWidth) cw = mWidth - x0;
    if (y0 < 0) {
      uy = sy * 0.5f - sy * static_cast<float>(y0);
      ch = s + y0;
      y0 = 0;
    }
    if (y0 + ch >= mHeight) ch = mHeight - y0;
    // Columns need no such check: with cw at 0 or below the inner loop does not run.
    if (ch <= 0) return;

    const float maskStepX = static_cast<float>(mw) / static_cast<float>(mWidth);
    const float maskStepY = static_cast<float>(mh) / static_cast<float>(mHeight);
    const float maskStartX = (static_cast<float>(x0) + 0.5f) * maskStepX;
    const float maskStartY = (static_cast<float>(y0) + 0.5f) * maskStepY;
    const bool canvasArea = pattern->PatternFillMode() == ZuliMakeupPattern::FillMode::CanvasArea;
    float patternStepX, patternStepY, patternStartX, patternStartY;
    // Over the canvas area the pattern is fixed to the texture, so overlapping stamps show the
    // same piece of it. Otherwise it is stretched over each stamp, and its start comes from the
    // brush's so that clipping moves both alike.
    if (canvasArea) {
      patternStepX = static_cast<float>(pw) / static_cast<float>(mWidth);
      patternStepY = static_cast<float>(ph) / static_cast<float>(mHeight);
      patternStartX = (static_cast<float>(x0) + 0.5f) * patternStepX;
      patternStartY = (static_cast<float>(y0) + 0.5f) * patternStepY;
    } else {
      patternStepX = static_cast<float>(pw) / static_cast<float>(s);
      patternStepY = static_cast<float>(ph) / static_cast<float>(s);
      patternStartX = ux / static_cast<float>(bw) * static_cast<float>(pw);
      patternStartY = uy / static_cast<float>(bh) * static_cast<float>(ph);
    }

    for (int r = 0; r < ch; ++r) {
      // The row is cut to a whole number before it is multiplied by the width; otherwise its
      // fraction would move the column.
      const int maskRow = mw * static_cast<int>(maskStartY + static_cast<float>(r) * maskStepY);
      const int brushRow = bw * static_cast<int>(uy + static_cast<float>(r) * sy);
      const int patternRow = pw * static_cast<int>(patternStartY + static_cast<float>(r) * patternStepY);
      float maskX = maskStartX;
      float brushX = ux;
      float patternX = patternStartX;
      for (int j = 0; j < cw; ++j) {
        const int target = (y0 + r) * mWidth + x0 + j;
        const int mask = Inside(static_cast<int>(static_cast<float>(maskRow) + maskX), mw * mh);
        const int brushIndex = Inside(static_cast<int>(static_cast<float>(brushRow) + brushX), bw * bh);
        const int patternIndex = Inside(static_cast<int>(static_cast<float>(patternRow) + patternX), pw * ph);
        if (eraseMode) {
          ErasePixel(target, mask, brushIndex);
        } else {
          PaintPixel(target, mask, brushIndex, patternIndex);
        }
        // Columns advance by repeated addition while rows are multiplied out. The two round
        // differently, so changing either may pick other texels and other bytes.
        maskX += maskStepX;
        brushX += sx;
        patternX += patternStepX;
      }
    }
  }

  static int Inside(int index, int count) { return std::clamp(index, 0, count - 1); }

  // The pattern's channel chooses the branch: p = 64 and c = 200 give 25600 / 255 = 100, while p =
  // 200 and c = 200 give 255 - 6050 / 255 = 232. Divisions drop the remainder.
  static int OverlayChannel(int p, int c) {
    return p < 128 ? (2 * p * c) / 255 : 255 - (2 * (255 - p) * (255 - c)) / 255;
  }

  void PaintPixel(int target, int mask, int brushIndex, int patternIndex) {
    // The paint mask is only open or shut: any alpha above 0 lets the brush through at full
    // strength.
    if (paintMask->MaskAlphas()[mask] == 0 || brush->MaskAlphas()[brushIndex] == 0) return;
    const Color32 p = pattern->PatternPixels()[patternIndex];
    const Color32 c = brush->MixColor();
    Color32& l = mLayer->LayerPixels()[target];
    const int b = brush->MaskAlphas()[brushIndex];
    // Stamps add up to the pattern's alpha at most: 100 + 200 under a pattern of 240 gives 240.
    // The colour is replaced, not blended with the old one.
    const int alpha = std::min(l.a + b, static_cast<int>(p.a));
    l = {static_cast<std::uint8_t>(OverlayChannel(p.r, c.r)), static_cast<std::uint8_t>(OverlayChannel(p.g, c.g)),
         static_cast<std::uint8_t>(OverlayChannel(p.b, c.b)), static_cast<std::uint8_t>(alpha)};
    UpdateTargetPixel(target);
  }

  void ErasePixel(int target, int mask, int brushIndex) {
    if (paintMask->MaskAlphas()[mask] == 0 || brush->MaskAlphas()[brushIndex] == 0) return;
    Color32& l = mLayer->LayerPixels()[target];
    // Only the alpha falls, stopping at 0; the layer keeps its colour.
    l.a = static_cast<std::uint8_t>(std::max(0, l.a - brush->MaskAlphas()[brushIndex]));
    UpdateTargetPixel(target);
  }

  void UpdateTargetPixel(int target) {
    int acc = 0, r = 0, g = 0, b = 0;
    // Goes from the last sorted layer to the first, each getting at most the coverage still free.
    // Alphas 100 and then 200 weigh 100 and 155, which fills 255 and hides the rest.
    for (size_t layer = mSortedLayers.size(); layer-- > 0;) {
      const Color32 texel = mSortedLayers[layer]->LayerPixels()[target];
      const int weight = std::min(static_cast<int>(texel.a), 255 - acc);
      r += weight * texel.r;
      g += weight * texel.g;
      b += weight * texel.b;
      if (acc + texel.a >= 255) {
        acc = 255;
        break;
      }
      acc += texel.a;
    }
    const Color32 origin = mOriginPixels[target];
    // The original takes what is left, so the weights sum to 255 and dividing by it gives a
    // channel again.
    if (acc < 255) {
      r += (255 - acc) * origin.r;
      g += (255 - acc) * origin.g;
      b += (255 - acc) * origin.b;
    }
    mPixels[target] = {static_cast<std::uint8_t>(std::min(r / 255, 255)),
                       static_cast<std::uint8_t>(std::min(g / 255, 255)),
                       static_cast<std::uint8_t>(std::min(b / 255, 255)),
                       static_cast<std::uint8_t>(std::max(static_cast<int>(origin.a), acc))};
  }

  void Upload() { std::copy(mPixels.begin(), mPixels.end(), mTexture->EditPixels().texels.begin()); }

  // Declared first because the members after it are initialised from it, the constructor's
  // parameter having been moved away.
  std::shared_ptr<Texture> mTexture;
  int mWidth, mHeight;
  std::vector<Color32> mPixels;
  std::vector<Color32> mOriginPixels;
  std::map<int, std::unique_ptr<ZuliMakeupCanvasLayer>> mLayers;
  // Points into mLayers, which owns the layers; they stay in place as the map grows.
  std::vector<ZuliMakeupCanvasLayer*> mSortedLayers;
  ZuliMakeupCanvasLayer* mLayer = nullptr;
  bool mIsPainting = false;
  // In texels, and meaningful only while mIsPainting holds.
  float mLastX = 0, mLastY = 0;
};

}  // namespace glimmora
