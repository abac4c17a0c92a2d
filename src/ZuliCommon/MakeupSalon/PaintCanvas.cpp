#include "ZuliCommon/MakeupSalon/PaintCanvas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <utility>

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

constexpr int kOverlayGreen = 256;
constexpr int kOverlayBlue = 512;
// A texel read as one number: red in the lowest byte, alpha in the highest.
static_assert(sizeof(Color32) == sizeof(std::uint32_t) && std::endian::native == std::endian::little);
constexpr std::uint32_t kAlphaShift = 24;
constexpr std::uint32_t kColourBits = 0x00FFFFFF;

// A source texel at a row's base and a column coordinate, added as floats and truncated; never outside the source.
inline int SourceIndex(int rowBase, float column, int count) {
  return std::min(std::max(static_cast<int>(static_cast<float>(rowBase) + column), 0), count - 1);
}

// How a source is read across a stamp: columns start at `columnStart` and add `columnStep` once per column;
// row r lies at `rowStart + r × rowStep`.
struct SourceWalk {
  float columnStart = 0, columnStep = 0, rowStart = 0, rowStep = 0;
  int width = 1, count = 1;

  int RowBase(int row) const { return width * static_cast<int>(rowStart + static_cast<float>(row) * rowStep); }
  void Columns(int columnCount, std::vector<float>& columns) const {
    columns.resize(static_cast<size_t>(columnCount));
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

// The texels of one step that still need compositing, row by row from the leftmost to past the rightmost, and the
// block around all that the step has changed.
struct PaintCanvas::TouchedRows {
  explicit TouchedRows(int height) : from(static_cast<size_t>(height), INT_MAX), to(static_cast<size_t>(height), 0) {}

  void Add(int y, int left, int right) {
    from[y] = std::min(from[y], left);
    to[y] = std::max(to[y], right);
    low = std::min(low, y);
    high = std::max(high, y + 1);
  }
  // The row's columns to composite, which are then no longer waiting.
  std::pair<int, int> Take(int y) {
    const std::pair span{from[y], to[y]};
    from[y] = INT_MAX;
    to[y] = 0;
    if (span.first < span.second) {
      changed.left = std::min(changed.left, span.first);
      changed.right = std::max(changed.right, span.second);
      changed.bottom = std::min(changed.bottom, y);
      changed.top = std::max(changed.top, y + 1);
    }
    return span;
  }
  // The block changed since the last call, which starts the next.
  PixelRect TakeChanged() {
    const PixelRect area =
        changed.left < changed.right
            ? PixelRect{changed.left, changed.bottom, changed.right - changed.left, changed.top - changed.bottom}
            : PixelRect{};
    changed = {};
    low = INT_MAX;
    high = 0;
    return area;
  }

  std::vector<int> from, to;
  int low = INT_MAX, high = 0;
  struct {
    int left = INT_MAX, right = 0, bottom = INT_MAX, top = 0;
  } changed;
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
  Stamper(PaintCanvas& canvas, const PaintTools& tools)
      : mCanvas(canvas), mTools(tools), mSheet(*canvas.SheetOf(tools.layer)) {
    if (!tools.erase) mOverlay = canvas.OverlayFor(tools.brush->MixColor());
    mSide = static_cast<int>(tools.brush->Size());
    mSamples = canvas.SamplesFor(*tools.brush, mSide);
  }

  // One stamp with its corner at `corner`, in texels. The last stamp of a step composites each of its rows at once,
  // while the row is at hand, since nothing will paint there again in this step.
  void At(Vec2 corner, bool last = false) {
    mLast = last;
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
      const auto [changedFrom, changedTo] = Row<kErase>(stamp, row, from, to, sampledRow);
      const int y = stamp.bottom + row;
      if (changedFrom < changedTo) {
        mCanvas.mTouched->Add(y, stamp.left + changedFrom, stamp.left + changedTo);
        if (!kErase) {
          mSheet.from[y] = std::min(mSheet.from[y], stamp.left + changedFrom);
          mSheet.to[y] = std::max(mSheet.to[y], stamp.left + changedTo);
        }
      }
      if (mLast) mCanvas.CompositeRow(y);
    }
  }

  // First the row's source texels, in loops that run many columns at a time; then the texels that pass both masks.
  // Everything that the last loop reads is a local, so that its writes need not fetch it again. Answers the columns
  // from the first to past the last texel that changed: only those need compositing.
  template <bool kErase>
  std::pair<int, int> Row(const Placement& stamp, int row, int from, int to, const std::uint8_t* sampledRow) {
    const std::uint8_t* brushAlphas = sampledRow;
    if (!sampledRow) {
      Indices(stamp.brush.RowBase(row), mBrushColumns, stamp.brush.count, from, to, mBrushIndices);
      mBrushAlphas.resize(mBrushColumns.size());
      const std::uint8_t* alphas = mTools.brush->MaskAlphas().data();
      for (int j = from; j < to; ++j) mBrushAlphas[j] = alphas[mBrushIndices[j]];
      brushAlphas = mBrushAlphas.data();
    }
    Indices(mMask.RowBase(row), mMaskColumns, mMask.count, from, to, mMaskIndices);
    if (!kErase) Indices(mPattern.RowBase(row), mPatternColumns, mPattern.count, from, to, mPatternIndices);
    const std::uint8_t* maskAlphas = mTools.canvasMask->MaskAlphas().data();
    const Color32* patternPixels = mTools.pattern->PatternPixels().data();
    const int* maskIndices = mMaskIndices.data();
    const int* patternIndices = mPatternIndices.data();
    const std::uint32_t* overlay = mOverlay;
    Color32* layer = mSheet.Pixels().data() +
                     static_cast<size_t>(stamp.bottom + row) * static_cast<size_t>(mCanvas.Width()) + stamp.left;
    int changedFrom = to;
    int changedTo = from;
    for (int j = from; j < to; ++j) {
      const std::uint32_t alpha = brushAlphas[j];
      if (alpha == 0 || maskAlphas[maskIndices[j]] == 0) continue;
      const std::uint32_t before = std::bit_cast<std::uint32_t>(layer[j]);
      const std::uint32_t layerAlpha = before >> kAlphaShift;
      std::uint32_t after;
      if constexpr (kErase) {
        after = (before & kColourBits) | (layerAlpha > alpha ? layerAlpha - alpha : 0) << kAlphaShift;
      } else {
        const Color32 paint = patternPixels[patternIndices[j]];
        const std::uint32_t built = std::min<std::uint32_t>(layerAlpha + alpha, paint.a);
        after = overlay[paint.r] | overlay[kOverlayGreen + paint.g] | overlay[kOverlayBlue + paint.b] |
                built << kAlphaShift;
      }
      if (after == before) continue;
      layer[j] = std::bit_cast<Color32>(after);
      changedFrom = std::min(changedFrom, j);
      changedTo = j + 1;
    }
    return {changedFrom, changedTo};
  }

  static void Indices(int rowBase, const std::vector<float>& columns, int count, int from, int to,
                      std::vector<int>& indices) {
    indices.resize(columns.size());
    const float base = static_cast<float>(rowBase);
    const float* __restrict column = columns.data();
    int* __restrict index = indices.data();
    const int last = count - 1;
    for (int j = from; j < to; ++j) index[j] = std::min(std::max(static_cast<int>(base + column[j]), 0), last);
  }

  PaintCanvas& mCanvas;
  const PaintTools& mTools;
  Sheet& mSheet;
  bool mLast = false;
  int mSide = 1;
  const BrushSamples* mSamples = nullptr;
  // Red, green and blue one after the other.
  const std::uint32_t* mOverlay = nullptr;
  SourceWalk mMask, mPattern;
  std::vector<float> mBrushColumns, mMaskColumns, mPatternColumns;
  std::vector<int> mBrushIndices, mMaskIndices, mPatternIndices;
  std::vector<std::uint8_t> mBrushAlphas;
};

PaintCanvas::PaintCanvas(Image untouched)
    : mWidth(untouched.width),
      mHeight(untouched.height),
      mUntouched(untouched.texels),
      mOwnPixels(std::move(untouched)),
      mTouched(std::make_unique<TouchedRows>(mHeight)),
      mBrushSamples(std::make_unique<BrushSamples>()) {}

PaintCanvas::PaintCanvas(Image* composite)
    : mWidth(composite->width),
      mHeight(composite->height),
      mUntouched(composite->texels),
      mPixels(composite),
      mTouched(std::make_unique<TouchedRows>(mHeight)),
      mBrushSamples(std::make_unique<BrushSamples>()) {}

PaintCanvas::~PaintCanvas() = default;

PaintCanvas::Sheet::Sheet(int id, int width, int height)
    : layer(id, static_cast<int>(std::min<std::int64_t>(std::int64_t{width} * height, INT_MAX))),
      from(static_cast<size_t>(height), INT_MAX),
      to(static_cast<size_t>(height), 0) {}

void PaintCanvas::Sheet::Clear() {
  layer.Reset();
  layer.mWrittenOutside = false;
  std::ranges::fill(from, INT_MAX);
  std::ranges::fill(to, 0);
}

ZuliMakeupCanvasLayer& PaintCanvas::Layer(int id) {
  auto& sheet = mLayers[id];
  if (!sheet) {
    sheet = std::make_unique<Sheet>(id, mWidth, mHeight);
    mSortedLayers.push_back(sheet.get());
    std::ranges::sort(mSortedLayers, [](const Sheet* a, const Sheet* b) { return a->layer.CompareTo(&b->layer) < 0; });
  }
  return sheet->layer;
}

std::vector<const ZuliMakeupCanvasLayer*> PaintCanvas::SortedLayers() const {
  std::vector<const ZuliMakeupCanvasLayer*> layers;
  for (const Sheet* sheet : mSortedLayers) layers.push_back(&sheet->layer);
  return layers;
}

PaintCanvas::Sheet* PaintCanvas::SheetOf(const ZuliMakeupCanvasLayer* layer) const {
  if (!layer) return nullptr;
  const auto found = mLayers.find(layer->LayerId());
  return found != mLayers.end() && &found->second->layer == layer ? found->second.get() : nullptr;
}

// A layer written from outside may hold paint anywhere.
void PaintCanvas::TakeOutsideWrites() {
  for (Sheet* sheet : mSortedLayers) {
    if (!sheet->layer.mWrittenOutside) continue;
    sheet->layer.mWrittenOutside = false;
    std::ranges::fill(sheet->from, 0);
    std::ranges::fill(sheet->to, mWidth);
  }
}

bool PaintCanvas::CanPaint(const PaintTools& tools) const {
  return HoldsItsSize() && !mUntouched.empty() && tools.brush && tools.canvasMask && tools.pattern &&
         SheetOf(tools.layer);
}

// Every index into the texels is an int: a larger picture is not painted.
bool PaintCanvas::HoldsItsSize() const {
  return mPixels->width == mWidth && mPixels->height == mHeight && mPixels->texels.size() == mUntouched.size() &&
         mUntouched.size() <= static_cast<size_t>(INT_MAX);
}

std::optional<PixelRect> PaintCanvas::Paint(Vec2 uv, const PaintTools& tools) {
  if (!CanPaint(tools) || !IsNearTexture(uv)) {
    mIsPainting = false;
    return std::nullopt;
  }
  TakeOutsideWrites();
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
  const int quarterWidth = Width() / 4;
  const int quarterHeight = Height() / 4;
  if (distance < static_cast<float>(quarterWidth) && distance < static_cast<float>(quarterHeight)) {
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
  stamper.At({point.x - half, point.y - half}, true);
  mLastPoint = point;
  return CompositeTouched();
}

void PaintCanvas::Reset(ZuliMakeupCanvasLayer& layer) {
  Sheet* sheet = SheetOf(&layer);
  if (!sheet) return;
  sheet->Clear();
  if (!HoldsItsSize()) return;
  TakeOutsideWrites();
  for (int y = 0; y < Height(); ++y) mTouched->Add(y, 0, Width());
  CompositeTouched();
}

// Red, green and blue one after the other, each already in its byte of a texel.
const std::uint32_t* PaintCanvas::OverlayFor(Color32 mix) {
  if (mOverlayMix != mix) {
    mOverlayMix = mix;
    for (int pattern = 0; pattern < 256; ++pattern) {
      mOverlay[pattern] = Overlay(pattern, mix.r);
      mOverlay[kOverlayGreen + pattern] = static_cast<std::uint32_t>(Overlay(pattern, mix.g)) << 8;
      mOverlay[kOverlayBlue + pattern] = static_cast<std::uint32_t>(Overlay(pattern, mix.b)) << 16;
    }
  }
  return mOverlay.data();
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
  for (int y = mTouched->low; y < mTouched->high; ++y) CompositeRow(y);
  return mTouched->TakeChanged();
}

namespace {

// One texel's layers from the top down, each as far as the coverage above it leaves room, over the untouched
// texel, which shows through what they leave uncovered. Sixteen bits hold every sum, since the weights of a texel
// add up to at most 255, and no quotient exceeds 255.
struct Blend {
  // The layer's weight is the smaller of its alpha and the room left: exactly what it adds to the coverage.
  void Under(Color32 layer) {
    const auto covered = static_cast<std::uint16_t>(coverage + layer.a);
    const std::uint16_t capped = covered < kOpaque ? covered : static_cast<std::uint16_t>(kOpaque);
    const auto weight = static_cast<std::uint16_t>(capped - coverage);
    red = static_cast<std::uint16_t>(red + static_cast<std::uint16_t>(weight * layer.r));
    green = static_cast<std::uint16_t>(green + static_cast<std::uint16_t>(weight * layer.g));
    blue = static_cast<std::uint16_t>(blue + static_cast<std::uint16_t>(weight * layer.b));
    coverage = capped;
  }
  Color32 Over(Color32 untouched) const {
    const auto rest = static_cast<std::uint16_t>(kOpaque - coverage);
    return {static_cast<std::uint8_t>(static_cast<std::uint16_t>(red + rest * untouched.r) / kOpaque),
            static_cast<std::uint8_t>(static_cast<std::uint16_t>(green + rest * untouched.g) / kOpaque),
            static_cast<std::uint8_t>(static_cast<std::uint16_t>(blue + rest * untouched.b) / kOpaque),
            static_cast<std::uint8_t>(untouched.a > coverage ? untouched.a : coverage)};
  }

  std::uint16_t coverage = 0, red = 0, green = 0, blue = 0;
};

// With the layers' rows as separate values the compiler runs many texels at a time.
template <class... Rows>
void CompositeSpan(const Color32* __restrict untouched, Color32* __restrict composite, int from, int to,
                   Rows... topDown) {
  for (int x = from; x < to; ++x) {
    Blend blend;
    (blend.Under(topDown[x]), ...);
    composite[x] = blend.Over(untouched[x]);
  }
}

template <size_t... kFromTop>
void CompositeSpanOf(const auto& row, const Color32* untouched, Color32* composite, int from, int to,
                     std::index_sequence<kFromTop...>) {
  CompositeSpan(untouched, composite, from, to, row(kFromTop)...);
}

}  // namespace

void PaintCanvas::CompositeRow(int y) {
  const auto span = mTouched->Take(y);
  const int from = span.first;
  const int to = span.second;
  if (from >= to) return;
  const size_t start = static_cast<size_t>(y) * static_cast<size_t>(Width());
  const Color32* untouched = mUntouched.data() + start;
  Color32* composite = mPixels->texels.data() + start;
  // From the top down; layers without paint in these columns add nothing.
  mShown.clear();
  for (size_t below = mSortedLayers.size(); below-- > 0;) {
    const Sheet& sheet = *mSortedLayers[below];
    if (sheet.from[y] < to && sheet.to[y] > from) mShown.push_back(sheet.layer.LayerPixels().data() + start);
  }
  const auto row = [&](int fromTop) { return mShown[fromTop]; };
  const auto first = [&]<size_t kLayers>() {
    CompositeSpanOf(row, untouched, composite, from, to, std::make_index_sequence<kLayers>());
  };
  switch (mShown.size()) {
    case 0:
      return first.template operator()<0>();
    case 1:
      return first.template operator()<1>();
    case 2:
      return first.template operator()<2>();
    case 3:
      return first.template operator()<3>();
    case 4:
      return first.template operator()<4>();
    case 5:
      return first.template operator()<5>();
    case 6:
      return first.template operator()<6>();
    case 7:
      return first.template operator()<7>();
    case 8:
      return first.template operator()<8>();
    default:
      break;
  }
  // More layers than that go one by one.
  for (int x = from; x < to; ++x) {
    Blend blend;
    for (const Color32* layer : mShown) blend.Under(layer[x]);
    composite[x] = blend.Over(untouched[x]);
  }
}

}  // namespace glimmora
