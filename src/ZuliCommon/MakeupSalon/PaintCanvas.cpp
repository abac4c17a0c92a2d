#include "ZuliCommon/MakeupSalon/PaintCanvas.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace glimmora {
namespace {

constexpr int kOpaque = 255;
constexpr int kOverlayMiddle = 128;
// A point may lie this many texture sides beyond an edge; one farther paints nothing.
constexpr float kReachBeyondEdge = 1;
// Brushes up to this side are resampled once for their size.
constexpr int kLargestSampledSide = 2048;

bool IsNearTexture(Vec2 uv) {
  const auto near = [](float coordinate) {
    return coordinate >= -kReachBeyondEdge && coordinate <= 1 + kReachBeyondEdge;  // False for NaN.
  };
  return near(uv.x) && near(uv.y);
}

// The mixing colour laid over the pattern's colour, which is the base. Grey 127 keeps the pattern close to itself.
constexpr std::uint8_t Overlay(int pattern, int mix) {
  return static_cast<std::uint8_t>(pattern < kOverlayMiddle
                                       ? 2 * pattern * mix / kOpaque
                                       : kOpaque - 2 * (kOpaque - pattern) * (kOpaque - mix) / kOpaque);
}

using OverlayTable = std::array<std::uint8_t, 256>;

OverlayTable OverlayOf(int mix) {
  OverlayTable table;
  for (int pattern = 0; pattern < 256; ++pattern) table[pattern] = Overlay(pattern, mix);
  return table;
}

// A source texel at a row's base and a column coordinate, added as floats and truncated; never outside the source.
inline int SourceIndex(int rowBase, float column, int count) {
  return std::clamp(static_cast<int>(static_cast<float>(rowBase) + column), 0, count - 1);
}

// How a source is read across a stamp: columns start at `columnStart` and add `columnStep` once per column;
// row r lies at `rowStart + r × rowStep`.
struct SourceWalk {
  float columnStart = 0, columnStep = 0, rowStart = 0, rowStep = 0;
  int width = 1, count = 1;

  int RowBase(int row) const { return width * static_cast<int>(rowStart + static_cast<float>(row) * rowStep); }
  void Columns(int count, std::vector<float>& columns) const {
    columns.resize(static_cast<size_t>(count));
    float column = columnStart;
    for (float& value : columns) {
      value = column;
      column += columnStep;
    }
  }
};

// A source stretched over the whole target texture, sampled at each target texel's centre.
SourceWalk OverCanvas(int left, int bottom, int width, int height, int targetWidth, int targetHeight) {
  const float stepX = static_cast<float>(width) / static_cast<float>(targetWidth);
  const float stepY = static_cast<float>(height) / static_cast<float>(targetHeight);
  return {(static_cast<float>(left) + 0.5f) * stepX,
          stepX,
          (static_cast<float>(bottom) + 0.5f) * stepY,
          stepY,
          width,
          width * height};
}

// Where a stamp lands: its texel (j, r) is the target's (left + j, bottom + r), and it reads the brush mask at
// `brush`. A stamp that is cut off at the left or the bottom reads from the offset that the cut removed.
struct Placement {
  int left = 0, bottom = 0, columns = 0, rows = 0;
  SourceWalk brush;
  bool cutAtStart = false;
};

Placement Place(Vec2 corner, int side, int brushWidth, int brushHeight, int targetWidth, int targetHeight) {
  Placement stamp;
  const float stepX = static_cast<float>(brushWidth) / static_cast<float>(side);
  const float stepY = static_cast<float>(brushHeight) / static_cast<float>(side);
  stamp.brush = {stepX * 0.5f, stepX, stepY * 0.5f, stepY, brushWidth, brushWidth * brushHeight};
  stamp.left = static_cast<int>(corner.x);
  stamp.bottom = static_cast<int>(corner.y);
  stamp.columns = side;
  stamp.rows = side;
  if (stamp.left < 0) {
    stamp.brush.columnStart = stepX * 0.5f - stepX * static_cast<float>(stamp.left);
    stamp.columns = side + stamp.left;
    stamp.left = 0;
    stamp.cutAtStart = true;
  }
  if (stamp.left + stamp.columns >= targetWidth) stamp.columns = targetWidth - stamp.left;
  if (stamp.bottom < 0) {
    stamp.brush.rowStart = stepY * 0.5f - stepY * static_cast<float>(stamp.bottom);
    stamp.rows = side + stamp.bottom;
    stamp.bottom = 0;
    stamp.cutAtStart = true;
  }
  if (stamp.bottom + stamp.rows >= targetHeight) stamp.rows = targetHeight - stamp.bottom;
  return stamp;
}

}  // namespace

// The rows that the stamps of one step touched, each from its leftmost texel to past its rightmost.
struct PaintCanvas::TouchedRows {
  explicit TouchedRows(int height) : from(static_cast<size_t>(height), INT_MAX), to(static_cast<size_t>(height), 0) {}

  void Add(int y, int left, int right) {
    from[y] = std::min(from[y], left);
    to[y] = std::max(to[y], right);
    low = std::min(low, y);
    high = std::max(high, y + 1);
  }

  std::vector<int> from, to;
  int low = INT_MAX, high = 0;
};

// The brush mask as a stamp of one side reads it when nothing cuts the stamp off at its start, and in each row the
// columns from the first to past the last that hold paint.
struct PaintCanvas::BrushSamples {
  std::uint64_t revision = 0;
  int side = 0;
  std::vector<std::uint8_t> alphas;
  std::vector<int> from, to;
};

// Stamps one step's brush into its layer.
class PaintCanvas::Stamper {
 public:
  Stamper(PaintCanvas& canvas, const PaintTools& tools) : mCanvas(canvas), mTools(tools) {
    const Color32 mix = tools.brush->MixColor();
    if (!tools.erase) mOverlay = {OverlayOf(mix.r), OverlayOf(mix.g), OverlayOf(mix.b)};
    mSide = static_cast<int>(tools.brush->Size());
    mSamples = canvas.SamplesFor(*tools.brush, mSide);
  }

  // One stamp with its corner at `corner`, in texels.
  void At(Vec2 corner) {
    const ZuliMakeupBrush& brush = *mTools.brush;
    const Placement stamp =
        Place(corner, mSide, brush.MaskWidth(), brush.MaskHeight(), mCanvas.Width(), mCanvas.Height());
    if (stamp.rows <= 0 || stamp.columns <= 0) return;
    const ZuliMakeupMask& mask = *mTools.canvasMask;
    mMask =
        OverCanvas(stamp.left, stamp.bottom, mask.MaskWidth(), mask.MaskHeight(), mCanvas.Width(), mCanvas.Height());
    mPattern = PatternWalk(stamp);
    mMask.Columns(stamp.columns, mMaskColumns);
    mPattern.Columns(stamp.columns, mPatternColumns);
    const BrushSamples* samples = stamp.cutAtStart ? nullptr : mSamples;
    if (!samples) stamp.brush.Columns(stamp.columns, mBrushColumns);
    if (mTools.erase) {
      Rows<true>(stamp, samples);
    } else {
      Rows<false>(stamp, samples);
    }
  }

 private:
  SourceWalk PatternWalk(const Placement& stamp) const {
    const ZuliMakeupPattern& pattern = *mTools.pattern;
    const int width = pattern.MaskWidth();
    const int height = pattern.MaskHeight();
    if (pattern.PatternFillMode() == ZuliMakeupPattern::FillMode::CanvasArea) {
      return OverCanvas(stamp.left, stamp.bottom, width, height, mCanvas.Width(), mCanvas.Height());
    }
    const ZuliMakeupBrush& brush = *mTools.brush;
    const float side = static_cast<float>(mSide);
    return {stamp.brush.columnStart / static_cast<float>(brush.MaskWidth()) * static_cast<float>(width),
            static_cast<float>(width) / side,
            stamp.brush.rowStart / static_cast<float>(brush.MaskHeight()) * static_cast<float>(height),
            static_cast<float>(height) / side,
            width,
            width * height};
  }

  template <bool kErase>
  void Rows(const Placement& stamp, const BrushSamples* samples) {
    for (int row = 0; row < stamp.rows; ++row) {
      int from = 0;
      int to = stamp.columns;
      const std::uint8_t* sampledRow = nullptr;
      if (samples) {
        sampledRow = samples->alphas.data() + static_cast<size_t>(row) * static_cast<size_t>(mSide);
        from = std::max(from, samples->from[row]);
        to = std::min(to, samples->to[row]);
        if (from >= to) continue;
      }
      Row<kErase>(stamp, row, from, to, sampledRow);
      mCanvas.mTouched->Add(stamp.bottom + row, stamp.left + from, stamp.left + to);
    }
  }

  template <bool kErase>
  void Row(const Placement& stamp, int row, int from, int to, const std::uint8_t* sampledRow) {
    const std::uint8_t* brushAlphas = mTools.brush->MaskAlphas().data();
    const std::uint8_t* maskAlphas = mTools.canvasMask->MaskAlphas().data();
    const Color32* patternPixels = mTools.pattern->PatternPixels().data();
    const int brushBase = sampledRow ? 0 : stamp.brush.RowBase(row);
    const int maskBase = mMask.RowBase(row);
    const int patternBase = mPattern.RowBase(row);
    const float* brushColumns = mBrushColumns.data();
    const float* maskColumns = mMaskColumns.data();
    const float* patternColumns = mPatternColumns.data();
    const auto& [red, green, blue] = mOverlay;
    Color32* layer = mTools.layer->LayerPixels().data() +
                     static_cast<size_t>(stamp.bottom + row) * static_cast<size_t>(mCanvas.Width()) + stamp.left;
    for (int j = from; j < to; ++j) {
      const int alpha =
          sampledRow ? sampledRow[j] : brushAlphas[SourceIndex(brushBase, brushColumns[j], stamp.brush.count)];
      if (alpha == 0 || maskAlphas[SourceIndex(maskBase, maskColumns[j], mMask.count)] == 0) continue;
      Color32& texel = layer[j];
      if constexpr (kErase) {
        texel.a = static_cast<std::uint8_t>(std::max(texel.a - alpha, 0));
      } else {
        const Color32 paint = patternPixels[SourceIndex(patternBase, patternColumns[j], mPattern.count)];
        texel = {red[paint.r], green[paint.g], blue[paint.b],
                 static_cast<std::uint8_t>(std::min(texel.a + alpha, static_cast<int>(paint.a)))};
      }
    }
  }

  PaintCanvas& mCanvas;
  const PaintTools& mTools;
  int mSide = 1;
  const BrushSamples* mSamples = nullptr;
  std::array<OverlayTable, 3> mOverlay{};
  SourceWalk mMask, mPattern;
  std::vector<float> mBrushColumns, mMaskColumns, mPatternColumns;
};

PaintCanvas::PaintCanvas(Image untouched)
    : mPixels(std::move(untouched)),
      mUntouched(mPixels.texels),
      mTouched(std::make_unique<TouchedRows>(mPixels.height)),
      mBrushSamples(std::make_unique<BrushSamples>()) {}

PaintCanvas::~PaintCanvas() = default;

ZuliMakeupCanvasLayer& PaintCanvas::Layer(int id) {
  auto& layer = mLayers[id];
  if (!layer) {
    layer = std::make_unique<ZuliMakeupCanvasLayer>(id, static_cast<int>(mPixels.texels.size()));
    mSortedLayers.push_back(layer.get());
    std::ranges::sort(mSortedLayers, [](const auto* a, const auto* b) { return a->CompareTo(b) < 0; });
  }
  return *layer;
}

bool PaintCanvas::CanPaint(const PaintTools& tools) const {
  return !mPixels.texels.empty() && tools.brush && tools.canvasMask && tools.pattern && tools.layer &&
         tools.layer->LayerPixels().size() == mPixels.texels.size();
}

std::optional<PixelRect> PaintCanvas::Paint(Vec2 uv, const PaintTools& tools) {
  if (!CanPaint(tools) || !IsNearTexture(uv)) {
    mIsPainting = false;
    return std::nullopt;
  }
  const Vec2 point{uv.x * static_cast<float>(Width()), uv.y * static_cast<float>(Height())};
  if (!mIsPainting) {
    mIsPainting = true;
    mLastPoint = point;
  }
  const float half = tools.brush->Size() * 0.5f;
  Vec2 corner{mLastPoint.x - half, mLastPoint.y - half};
  const float dx = point.x - mLastPoint.x;
  const float dy = point.y - mLastPoint.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  Stamper stamper(*this, tools);
  // A jump of a quarter of the texture or more gets no stamps in between.
  if (distance < static_cast<float>(Width() / 4) && distance < static_cast<float>(Height() / 4)) {
    const int steps = static_cast<int>(std::ceil(distance / tools.brush->PointMaxSpacing()));
    if (steps >= 2) {
      const Vec2 step{dx / static_cast<float>(steps), dy / static_cast<float>(steps)};
      for (int i = 1; i < steps; ++i) {
        corner.x += step.x;
        corner.y += step.y;
        stamper.At(corner);
      }
    }
  }
  stamper.At({point.x - half, point.y - half});
  mLastPoint = point;
  return CompositeTouched();
}

void PaintCanvas::Reset(ZuliMakeupCanvasLayer& layer) {
  layer.Reset();
  for (int y = 0; y < Height(); ++y) mTouched->Add(y, 0, Width());
  CompositeTouched();
}

const PaintCanvas::BrushSamples* PaintCanvas::SamplesFor(const ZuliMakeupBrush& brush, int side) {
  if (side > kLargestSampledSide) return nullptr;
  BrushSamples& samples = *mBrushSamples;
  if (samples.revision == brush.Revision() && samples.side == side) return &samples;
  samples.revision = brush.Revision();
  samples.side = side;
  samples.alphas.resize(static_cast<size_t>(side) * side);
  samples.from.assign(static_cast<size_t>(side), side);
  samples.to.assign(static_cast<size_t>(side), 0);
  const Placement stamp = Place({0, 0}, side, brush.MaskWidth(), brush.MaskHeight(), INT_MAX, INT_MAX);
  std::vector<float> columns;
  stamp.brush.Columns(side, columns);
  const std::uint8_t* alphas = brush.MaskAlphas().data();
  for (int row = 0; row < side; ++row) {
    const int base = stamp.brush.RowBase(row);
    std::uint8_t* sampled = samples.alphas.data() + static_cast<size_t>(row) * side;
    for (int j = 0; j < side; ++j) {
      sampled[j] = alphas[SourceIndex(base, columns[j], stamp.brush.count)];
      if (sampled[j] == 0) continue;
      samples.from[row] = std::min(samples.from[row], j);
      samples.to[row] = j + 1;
    }
  }
  return &samples;
}

PixelRect PaintCanvas::CompositeTouched() {
  TouchedRows& touched = *mTouched;
  int left = INT_MAX;
  int right = 0;
  for (int y = touched.low; y < touched.high; ++y) {
    if (touched.from[y] >= touched.to[y]) continue;
    CompositeRow(y, touched.from[y], touched.to[y]);
    left = std::min(left, touched.from[y]);
    right = std::max(right, touched.to[y]);
    touched.from[y] = INT_MAX;
    touched.to[y] = 0;
  }
  const PixelRect area =
      left < right ? PixelRect{left, touched.low, right - left, touched.high - touched.low} : PixelRect{};
  touched.low = INT_MAX;
  touched.high = 0;
  return area;
}

// Each texel takes the layers from the top down, each as far as the coverage above it leaves room, and the
// untouched texel under what they leave uncovered.
void PaintCanvas::CompositeRow(int y, int from, int to) {
  std::array<const Color32*, 16> stack{};
  std::vector<const Color32*> manyLayers;
  const Color32** topDown = stack.data();
  if (mSortedLayers.size() > stack.size()) {
    manyLayers.resize(mSortedLayers.size());
    topDown = manyLayers.data();
  }
  const size_t rowStart = static_cast<size_t>(y) * static_cast<size_t>(Width());
  const int layerCount = static_cast<int>(mSortedLayers.size());
  for (int i = 0; i < layerCount; ++i) topDown[i] = mSortedLayers[layerCount - 1 - i]->LayerPixels().data() + rowStart;
  const Color32* untouched = mUntouched.data() + rowStart;
  Color32* composite = mPixels.texels.data() + rowStart;
  for (int x = from; x < to; ++x) {
    int covered = 0, red = 0, green = 0, blue = 0;
    for (int i = 0; i < layerCount; ++i) {
      const Color32 texel = topDown[i][x];
      const int weight = std::min(static_cast<int>(texel.a), kOpaque - covered);
      red += weight * texel.r;
      green += weight * texel.g;
      blue += weight * texel.b;
      covered = std::min(covered + texel.a, kOpaque);
    }
    const Color32 under = untouched[x];
    const int rest = kOpaque - covered;
    red += rest * under.r;
    green += rest * under.g;
    blue += rest * under.b;
    composite[x] = {static_cast<std::uint8_t>(std::min(red / kOpaque, kOpaque)),
                    static_cast<std::uint8_t>(std::min(green / kOpaque, kOpaque)),
                    static_cast<std::uint8_t>(std::min(blue / kOpaque, kOpaque)),
                    static_cast<std::uint8_t>(std::max(static_cast<int>(under.a), covered))};
  }
}

}  // namespace glimmora
