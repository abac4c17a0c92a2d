/*
 * Paints on small canvases with tools of a few texels, so that results can be worked out by hand.
 * A step stamps the brush along the way from the previous point, mixes colour and alpha into the
 * selected layer, and composites the layers over the untouched picture. The tests read the layer
 * to see what a stamp stored and the canvas to see what it shows. A stroke lasts until EndStroke
 * or a refused step, which decides whether the next point is joined to the last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

#include "ZuliCommon/MakeupSalon/PaintCanvas.h"

namespace glimmora {
namespace {

constexpr Color32 kSkin{200, 150, 130, 255};
constexpr Color32 kWhitePaint{255, 255, 255, 255};

// A canvas of one colour with a layer selected, and tools that paint everywhere.
struct Easel {
  explicit Easel(int width = 64, int height = 64, Color32 untouched = kSkin)
      : canvas(Image(width, height, untouched)),
        brush(std::make_shared<ZuliMakeupBrush>(1, 1, std::vector<std::uint8_t>{255})),
        mask(std::make_shared<ZuliMakeupMask>()),
        pattern(std::make_shared<ZuliMakeupPattern>()),
        layer(&canvas.Layer(1)) {}

  PaintTools Tools(bool erase = false) const { return {brush.get(), mask.get(), pattern.get(), layer, erase}; }
  std::optional<PixelRect> Paint(float u, float v, bool erase = false) { return canvas.Paint({u, v}, Tools(erase)); }
  Color32 LayerAt(int x, int y) const { return layer->LayerPixels()[static_cast<size_t>(y) * canvas.Width() + x]; }
  Color32 At(int x, int y) const { return canvas.Pixels().At(x, y); }
  int AlphaSum() const {
    return std::accumulate(layer->LayerPixels().begin(), layer->LayerPixels().end(), 0,
                           [](int sum, Color32 texel) { return sum + texel.a; });
  }
  // Composites every texel as it stands, by resetting a layer that holds nothing.
  void Composite() { canvas.Reset(canvas.Layer(-1000)); }

  PaintCanvas canvas;
  std::shared_ptr<ZuliMakeupBrush> brush;
  std::shared_ptr<ZuliMakeupMask> mask;
  std::shared_ptr<ZuliMakeupPattern> pattern;
  ZuliMakeupCanvasLayer* layer;
};

// A brush of one texel and alpha 1 counts its stamps in the layer's alpha.
void CountStamps(Easel& easel) { easel.brush = std::make_shared<ZuliMakeupBrush>(1, 1, std::vector<std::uint8_t>{1}); }

TEST(PaintCanvas, StampsAStrokeAtMostTheSpacingApart) {
  Easel easel;
  CountStamps(easel);
  ASSERT_EQ(easel.brush->PointMaxSpacing(), 1);
  easel.Paint(10.5f / 64, 0.5f);
  EXPECT_EQ(easel.AlphaSum(), 1) << "the first step stamps once";
  easel.Paint(20.5f / 64, 0.5f);
  EXPECT_EQ(easel.AlphaSum(), 11) << "9 between and the last";
  easel.Paint(31 / 64.f, 0.5f);
  EXPECT_EQ(easel.AlphaSum(), 22) << "10.5 texels make 11 steps";
  // Texel 20 is left out since it is hit twice. The third step moves 10.5 / 11 = 0.95 texels a
  // stamp, so its first one is centred at 21.45 and starts at 20.95, rounded down to 20.
  for (int x = 10; x < 20; ++x) EXPECT_EQ(easel.LayerAt(x, 31).a, 1) << x;
}

TEST(PaintCanvas, AJumpOfAQuarterStampsOnlyAtItsEnd) {
  Easel easel;
  CountStamps(easel);
  easel.Paint(0.1f, 0.5f);
  // 16 of 64 texels is a quarter of the side, from which the way between is left empty: one stamp
  // at each end.
  easel.Paint(0.1f + 16 / 64.f, 0.5f);
  EXPECT_EQ(easel.AlphaSum(), 2);
  easel.Paint(0.1f + 16 / 64.f, 0.5f + 16 / 64.f);
  EXPECT_EQ(easel.AlphaSum(), 3) << "vertically too";
  // Back by 4 texels, below a quarter, so 4 stamps join the points: 3 + 4 = 7.
  easel.Paint(0.1f + 16 / 64.f, 0.5f + 12 / 64.f);
  EXPECT_EQ(easel.AlphaSum(), 7) << "the stroke goes on from the far end";
}

TEST(PaintCanvas, EndingAStrokeStartsTheNextAtItsOwnPoint) {
  Easel easel;
  CountStamps(easel);
  easel.Paint(0.2f, 0.5f);
  // Joined to the first, a point 6.4 texels away would take 7 stamps and make the sum 8.
  easel.canvas.EndStroke();
  easel.Paint(0.3f, 0.5f);
  EXPECT_EQ(easel.AlphaSum(), 2);
}

TEST(PaintCanvas, OverlaysTheMixingColourOnThePattern) {
  struct Case {
    int pattern, mix, result;
  };
  // The pattern p, not the mixing colour m, picks the formula. Below 128 it is 2 * p * m / 255, so
  // 127 and 255 give 254; from 128 on it is 255 - 2 * (255 - p) * (255 - m) / 255, so 128 and 0
  // give 1. Divisions round down: 100 and 127 make 99.6, stored as 99.
  for (const Case c : {Case{0, 200, 0},
                       {255, 0, 255},
                       {127, 255, 254},
                       {128, 0, 1},
                       {128, 128, 129},
                       {200, 127, 200},
                       {100, 127, 99}}) {
    Easel easel(1, 1);
    const auto p = static_cast<std::uint8_t>(c.pattern);
    const auto m = static_cast<std::uint8_t>(c.mix);
    easel.pattern = std::make_shared<ZuliMakeupPattern>(1, 1, std::vector<Color32>{{p, p, p, 255}});
    easel.brush->SetMixColor({m, m, m, 255});
    easel.Paint(0.5f, 0.5f);
    EXPECT_EQ(easel.At(0, 0).r, c.result) << c.pattern << " under " << c.mix;
  }
}

TEST(PaintCanvas, PaintingBuildsAlphaUpToThePattern) {
  // 200 + 100 passes both limits, so the result is the pattern's alpha. With 120 that is even less
  // than the layer held before.
  for (const auto [patternAlpha, result] : {std::pair{255, 255}, {120, 120}}) {
    Easel easel(1, 1);
    easel.brush = std::make_shared<ZuliMakeupBrush>(1, 1, std::vector<std::uint8_t>{100});
    easel.pattern = std::make_shared<ZuliMakeupPattern>(
        1, 1, std::vector<Color32>{{9, 9, 9, static_cast<std::uint8_t>(patternAlpha)}});
    easel.layer->LayerPixels()[0] = {1, 2, 3, 200};
    easel.Paint(0.5f, 0.5f);
    EXPECT_EQ(easel.LayerAt(0, 0).a, result);
  }
}

TEST(PaintCanvas, CompositesLayersFromTheTopDown) {
  struct Case {
    Color32 top, lower, untouched, result;
  };
  // Each layer takes its alpha out of what the layers above left of 255. In the second case green
  // takes 200 and red, though at 100, gets the remaining 55, so no blue shows. In the first, red
  // is 200 * 100 / 255 = 78 and blue 200 * 155 / 255 = 121. In the last, the alpha is 60, not the
  // sum of 60 and 40.
  for (const Case c : {Case{{200, 0, 0, 100}, {}, {0, 0, 200, 255}, {78, 0, 121, 255}},
                       {{0, 255, 0, 200}, {255, 0, 0, 100}, {0, 0, 255, 255}, {55, 200, 0, 255}},
                       {{0, 255, 0, 155}, {255, 0, 0, 100}, {0, 0, 255, 255}, {100, 155, 0, 255}},
                       {{255, 0, 0, 60}, {}, {0, 0, 0, 40}, {60, 0, 0, 60}}}) {
    Easel easel(1, 1, c.untouched);
    easel.canvas.Layer(7).LayerPixels()[0] = c.top;
    easel.canvas.Layer(3).LayerPixels()[0] = c.lower;
    easel.Composite();
    EXPECT_EQ(easel.At(0, 0), c.result);
  }
}

TEST(PaintCanvas, ALayerMadeLaterWithALowerIdLiesBelow) {
  Easel easel(1, 1, {0, 0, 0, 255});
  easel.canvas.Layer(5).LayerPixels()[0] = {0, 255, 0, 255};
  easel.canvas.Layer(2).LayerPixels()[0] = {255, 0, 0, 255};
  easel.Composite();
  EXPECT_EQ(easel.At(0, 0), (Color32{0, 255, 0, 255}));
  std::vector<int> ids;
  for (const auto* layer : easel.canvas.SortedLayers()) ids.push_back(layer->LayerId());
  EXPECT_EQ(ids, (std::vector<int>{-1000, 1, 2, 5}));
}

TEST(PaintCanvas, ErasingToNothingRestoresTheUntouchedTexel) {
  Easel easel(4, 4);
  easel.pattern = std::make_shared<ZuliMakeupPattern>(1, 1, std::vector<Color32>{{10, 20, 250, 255}});
  easel.brush = std::make_shared<ZuliMakeupBrush>(1, 1, std::vector<std::uint8_t>{90});
  easel.Paint(0.4f, 0.4f);
  easel.canvas.EndStroke();
  ASSERT_NE(easel.At(1, 1), kSkin);
  // Erasing takes off the same 90 that painting put on. At alpha 0 the texel must equal kSkin
  // exactly, with no rounding left over from the mixing.
  easel.Paint(0.4f, 0.4f, true);
  EXPECT_EQ(easel.LayerAt(1, 1).a, 0);
  EXPECT_EQ(easel.At(1, 1), kSkin);
}

TEST(PaintCanvas, ClosedMasksLeaveTexelsAlone) {
  Easel easel(2, 1);
  easel.brush = std::make_shared<ZuliMakeupBrush>(2, 1, std::vector<std::uint8_t>{0, 255});
  easel.brush->SetSize(2);
  easel.pattern = std::make_shared<ZuliMakeupPattern>(1, 1, std::vector<Color32>{{0, 0, 0, 255}});
  const auto stroke = easel.Paint(0.5f, 0.5f);
  EXPECT_EQ(easel.At(0, 0), kSkin) << "the brush holds no paint there";
  EXPECT_NE(easel.At(1, 0), kSkin);
  ASSERT_TRUE(stroke);

  easel.canvas.EndStroke();
  easel.mask = std::make_shared<ZuliMakeupMask>(1, 1, std::vector<std::uint8_t>{0});
  easel.layer = &easel.canvas.Layer(9);
  EXPECT_TRUE(easel.Paint(0.5f, 0.5f)) << "a closed canvas still shows the step";
  EXPECT_EQ(easel.LayerAt(1, 0).a, 0);
}

// A brush whose alpha counts its texels, so that the layer shows which brush texel each target texel read.
std::shared_ptr<ZuliMakeupBrush> NumberedBrush(int side) {
  std::vector<std::uint8_t> alphas(static_cast<size_t>(side) * side);
  // Counting from 1 keeps 0 for texels that were not stamped. A side of 15 makes 225 the last
  // number; at 16 it would pass 255 and wrap to 0.
  std::iota(alphas.begin(), alphas.end(), std::uint8_t{1});
  return std::make_shared<ZuliMakeupBrush>(side, side, alphas);
}

TEST(PaintCanvas, AStampOfTheMasksSideCopiesItOneToOne) {
  Easel easel(16, 16);
  easel.brush = NumberedBrush(4);
  easel.brush->SetSize(4);
  easel.Paint(8 / 16.f, 8 / 16.f);
  for (int r = 0; r < 4; ++r) {
    for (int j = 0; j < 4; ++j) EXPECT_EQ(easel.LayerAt(6 + j, 6 + r).a, 1 + r * 4 + j) << j << ", " << r;
  }
}

TEST(PaintCanvas, AStampCutByAnEdgeKeepsWhatItsTexelsRead) {
  Easel easel(16, 16);
  easel.brush = NumberedBrush(4);
  easel.brush->SetSize(4);
  easel.Paint(0, 0);  // Its corner lies two texels left of and below the texture.
  // Texel (0, 0) reads column 2 of row 2 in the brush, 1 + 2 * 4 + 2 = 11.
  for (int r = 0; r < 2; ++r) {
    for (int j = 0; j < 2; ++j) EXPECT_EQ(easel.LayerAt(j, r).a, 1 + (r + 2) * 4 + j + 2) << j << ", " << r;
  }
  EXPECT_EQ(easel.AlphaSum(), 11 + 12 + 15 + 16) << "nothing wraps into another row";

  easel.canvas.EndStroke();
  easel.layer = &easel.canvas.Layer(2);
  // 18.5 - 2 = 16.5 puts the corner beyond the last texel, 15. The next point is more than a
  // quarter of the side away, so no stamps are laid across the texture between the two.
  EXPECT_TRUE(easel.Paint(18.5f / 16, 0.5f));
  EXPECT_TRUE(easel.Paint(0.5f, 18.5f / 16));
  EXPECT_EQ(easel.AlphaSum(), 0) << "a stamp wholly beyond the right or top edge touches nothing";
}

// The overlay with a mixing colour of 127, whose distance to 255 is the 128 of the second branch:
// 80 gives 79 and 240 gives 240.
int MixedWithGrey(int pattern) {
  return pattern < 128 ? 2 * pattern * 127 / 255 : 255 - 2 * (255 - pattern) * 128 / 255;
}

TEST(PaintCanvas, APatternOverTheBrushAreaFollowsTheBrushIntoTheCut) {
  Easel easel(16, 16);
  easel.brush->SetSize(4);
  std::vector<Color32> colours(16);
  for (int i = 0; i < 16; ++i) colours[i] = {static_cast<std::uint8_t>(i * 16), 0, 0, 255};
  // BrushArea spreads the pattern over the stamp, not the canvas, so 4 texels meet a side of 4 one
  // to one. The corner is at 1 - 2 = -1, so texel (0, 0) reads number 1 * 4 + 1 = 5 and (2, 2)
  // reads 15.
  easel.pattern = std::make_shared<ZuliMakeupPattern>(4, 4, colours, ZuliMakeupPattern::FillMode::BrushArea);
  easel.brush->SetMixColor({127, 127, 127, 255});
  easel.Paint(1 / 16.f, 1 / 16.f);  // Its corner lies a texel left of and below the texture.
  EXPECT_EQ(easel.LayerAt(0, 0).r, MixedWithGrey(colours[5].r)) << "row 1, column 1 of the pattern";
  EXPECT_EQ(easel.LayerAt(2, 2).r, MixedWithGrey(colours[15].r));
}

TEST(PaintCanvas, PaintsNothingFromBadPoints) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  for (const Vec2& bad : {Vec2{nan, 0.5f}, Vec2{0.5f, nan}, Vec2{infinity, 0.5f}, Vec2{0.5f, -infinity},
                          Vec2{2.01f, 0.5f}, Vec2{0.5f, -1.01f}, Vec2{-3e9f, 3e9f}}) {
    Easel easel;
    CountStamps(easel);
    easel.Paint(0.5f, 0.5f);
    EXPECT_FALSE(easel.canvas.Paint(bad, easel.Tools()));
    // The refused step also ends the stroke. Joined to 0.5, the point at 0.55 lies 3.2 texels on
    // and would add 4 stamps, not 1.
    EXPECT_FALSE(easel.canvas.IsPainting());
    easel.Paint(0.55f, 0.5f);
    EXPECT_EQ(easel.AlphaSum(), 2) << "nothing is drawn to or from " << bad.x << ", " << bad.y;
  }
}

TEST(PaintCanvas, StaysInsideItsArraysForAnySize) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const float size :
       {nan, -5.f, 0.f, 1.f, 1.5f, 7.9f, 63.f, 64.f, 65.f, 1e5f, 1e30f, std::numeric_limits<float>::infinity()}) {
    // Sides that differ and do not divide each other bring out swapped widths and heights and
    // rounding at the last row or column.
    Easel easel(37, 23);
    easel.brush = NumberedBrush(7);
    easel.brush->SetSize(size);
    easel.mask = std::make_shared<ZuliMakeupMask>(3, 5, std::vector<std::uint8_t>(15, 255));
    easel.pattern = std::make_shared<ZuliMakeupPattern>(5, 3, std::vector<Color32>(15, kWhitePaint),
                                                        ZuliMakeupPattern::FillMode::BrushArea);
    for (const Vec2& uv : {Vec2{0.5f, 0.5f}, Vec2{0.99f, 0.01f}, Vec2{-0.9f, 1.9f}, Vec2{1, 1}, Vec2{0, 0}}) {
      easel.Paint(uv.x, uv.y);
    }
    // Whatever SetSize was given, the size ends in range; a NaN kept as it is would fail both
    // comparisons.
    EXPECT_GE(easel.brush->Size(), 1) << size;
    EXPECT_LE(easel.brush->Size(), ZuliMakeupBrush::kLargestSize) << size;
  }
}

TEST(PaintCanvas, CannotPaintWithoutEveryToolOrWithAnotherCanvasLayer) {
  Easel easel;
  Easel other;
  const std::vector<std::function<void(PaintTools&)>> lacks{[](PaintTools& tools) { tools.brush = nullptr; },
                                                            [](PaintTools& tools) { tools.canvasMask = nullptr; },
                                                            [](PaintTools& tools) { tools.pattern = nullptr; }};
  for (const auto& lack : lacks) {
    // A stroke is begun first, so that IsPainting can show that the refused step ended it.
    easel.Paint(0.5f, 0.5f);
    PaintTools tools = easel.Tools();
    lack(tools);
    EXPECT_FALSE(easel.canvas.Paint({0.6f, 0.5f}, tools));
    EXPECT_FALSE(easel.canvas.IsPainting());
  }
  // The other canvas has the same size, so its layer is refused for where it belongs and not for
  // its dimensions.
  for (ZuliMakeupCanvasLayer* layer : {static_cast<ZuliMakeupCanvasLayer*>(nullptr), other.layer}) {
    PaintTools tools = easel.Tools();
    tools.layer = layer;
    EXPECT_FALSE(easel.canvas.Paint({0.6f, 0.5f}, tools));
  }
  EXPECT_EQ(other.AlphaSum(), 0);
}

TEST(PaintCanvas, PaintsNoMoreIntoAPictureThatChangedItsSize) {
  Image picture(8, 8, kSkin);
  // Given a pointer, the canvas paints into the caller's picture in place, so the picture has to
  // outlive it.
  PaintCanvas canvas(&picture);
  const ZuliMakeupBrush brush(1, 1, {255});
  const ZuliMakeupMask mask;
  const ZuliMakeupPattern pattern;
  const PaintTools tools{&brush, &mask, &pattern, &canvas.Layer(0)};
  EXPECT_TRUE(canvas.Paint({0.5f, 0.5f}, tools));
  EXPECT_NE(picture.At(3, 3), kSkin) << "it paints into the picture itself";
  // The picture now has 16 texels while the layer was made for 64; going on would index past its
  // end. Reset has to leave it alone as well.
  picture = Image(4, 4, kSkin);
  EXPECT_FALSE(canvas.Paint({0.5f, 0.5f}, tools));
  canvas.Reset(*tools.layer);
  EXPECT_EQ(picture.texels, Image(4, 4, kSkin).texels);
}

}  // namespace
}  // namespace glimmora
