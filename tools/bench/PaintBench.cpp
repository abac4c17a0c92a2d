// Paints one face texture with the paint kit and with the texel-by-texel arithmetic that it must match.
// The kit should be 8 times as fast for a stroke of size 128 and 4 times for one stamp of size 1024.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <numbers>

#include "ZuliCommon/MakeupSalon/ZuliMakeupPaintKit.h"
#include "bench/ReferencePaintKit.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace glimmora {
namespace {

using ZuliCommon::MakeupSalon::ZuliMakeupPaintKit;

constexpr int kTextureSide = 1024;
constexpr int kBrushSide = 256;
constexpr int kLayerCount = 4;
// The layer painted while timing lies under two others.
constexpr int kPaintedLayer = 1;
constexpr int kStrokeSteps = 32;
constexpr float kStrokeRadius = 0.3f;
// A finger moving at a fair pace over the face, in texels per frame.
constexpr float kStrokeStepTexels = 15;

std::uint8_t Byte(double value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0)); }

// Skin with a little shading, like the face.
Image Face() {
  Image face(kTextureSide, kTextureSide);
  for (int y = 0; y < kTextureSide; ++y) {
    for (int x = 0; x < kTextureSide; ++x) {
      const double shade = 0.9 + 0.1 * std::sin(x * 0.01) * std::cos(y * 0.013);
      face.At(x, y) = {Byte(236 * shade), Byte(196 * shade), Byte(178 * shade), 255};
    }
  }
  return face;
}

// Like the game's round brush: opaque out to nearly three quarters of its radius, then fading to nothing at the rim.
std::shared_ptr<ZuliMakeupBrush> RoundBrush() {
  constexpr double kOpaqueRadius = 0.73;
  std::vector<std::uint8_t> alphas(static_cast<size_t>(kBrushSide) * kBrushSide);
  const double middle = (kBrushSide - 1) / 2.0;
  for (int y = 0; y < kBrushSide; ++y) {
    for (int x = 0; x < kBrushSide; ++x) {
      const double distance = std::hypot(x - middle, y - middle) / (kBrushSide / 2.0);
      alphas[static_cast<size_t>(y) * kBrushSide + x] = Byte(255 * (1 - distance) / (1 - kOpaqueRadius));
    }
  }
  return std::make_shared<ZuliMakeupBrush>(kBrushSide, kBrushSide, std::move(alphas));
}

// Like the make-up's canvas masks: half the texture's side, open over the face and shut around it.
std::shared_ptr<ZuliMakeupMask> FaceMask() {
  constexpr int kSide = kTextureSide / 2;
  std::vector<std::uint8_t> alphas(static_cast<size_t>(kSide) * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const double distance = std::hypot((x - kSide / 2.0) / (0.45 * kSide), (y - kSide / 2.0) / (0.48 * kSide));
      alphas[static_cast<size_t>(y) * kSide + x] = distance < 1 ? 255 : 0;
    }
  }
  return std::make_shared<ZuliMakeupMask>(kSide, kSide, std::move(alphas));
}

// Colours that change across the texture, partly see-through.
std::shared_ptr<ZuliMakeupPattern> Pattern(int seed) {
  std::vector<Color32> texels(static_cast<size_t>(kTextureSide) * kTextureSide);
  for (int y = 0; y < kTextureSide; ++y) {
    for (int x = 0; x < kTextureSide; ++x) {
      texels[static_cast<size_t>(y) * kTextureSide + x] = {
          Byte(128 + 100 * std::sin(x * 0.02 + seed)), Byte(90 + 60 * std::cos(y * 0.03 + seed)), Byte(150 + seed * 20),
          Byte(140 + 100 * std::sin(x * 0.004))};
    }
  }
  return std::make_shared<ZuliMakeupPattern>(kTextureSide, kTextureSide, std::move(texels));
}

Vec2 StrokePoint(int step) {
  const float angle = static_cast<float>(step) * kStrokeStepTexels / (kStrokeRadius * kTextureSide);
  return {0.5f + kStrokeRadius * std::cos(angle), 0.5f + kStrokeRadius * std::sin(angle)};
}

// Both painters with the same four layers, the lower and upper ones already holding paint.
struct Studio {
  Studio() {
    auto material = std::make_shared<Material>();
    material->SetMainTexture(std::make_shared<Texture>(Face()));
    face->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    kit = std::make_unique<ZuliMakeupPaintKit>(face);
    kit->SetCurrentBrush(brush);
    kit->SetCurrentPaintMask(FaceMask());
    reference.brush = brush;
    reference.paintMask = kit->CurrentPaintMask();
    brush->SetSize(128);
    for (int layer = kLayerCount - 1; layer >= 0; --layer) {
      const auto pattern = Pattern(layer);
      kit->SetCurrentPattern(pattern);
      kit->SetCurrentCanvasLayer(layer);
      reference.pattern = pattern;
      reference.SetCurrentCanvasLayer(layer);
      if (layer == kPaintedLayer) continue;
      for (int step = 0; step < kStrokeSteps; ++step) {
        const Vec2 point = StrokePoint(step * 2) * (0.8f + 0.1f * static_cast<float>(layer));
        kit->Paint(point);
        reference.Paint(point.x, point.y);
      }
      kit->PaintEnd();
      reference.PaintEnd();
    }
    kit->SetCurrentCanvasLayer(kPaintedLayer);
    reference.SetCurrentCanvasLayer(kPaintedLayer);
    kit->SetCurrentPattern(Pattern(kPaintedLayer));
    reference.pattern = kit->CurrentPattern();
  }

  bool Agree() const { return kit->TargetTexture()->Pixels().texels == reference.Pixels(); }

  World world{1366, 768};
  Ref<SceneObject> face = SceneObject::Create("face");
  std::shared_ptr<ZuliMakeupBrush> brush = RoundBrush();
  std::unique_ptr<ZuliMakeupPaintKit> kit;
  ReferencePaintKit reference{std::make_shared<Texture>(Face())};
};

// Each round paints in another colour, so that every stamp changes what it covers.
void NextColour(ZuliMakeupBrush& brush) {
  static constexpr std::array<Color32, 2> kColours{{{200, 90, 120, 255}, {110, 160, 230, 255}}};
  brush.SetMixColor(brush.MixColor() == kColours[0] ? kColours[1] : kColours[0]);
}

template <class Paint, class End>
void Stroke(benchmark::State& state, const Studio& studio, Paint paint, End end) {
  if (!studio.Agree()) state.SkipWithError("The kit and the texel-by-texel arithmetic disagree");
  for (auto _ : state) {
    NextColour(*studio.brush);
    for (int step = 0; step < kStrokeSteps; ++step) paint(StrokePoint(step));
    end();
  }
  state.SetItemsProcessed(state.iterations() * kStrokeSteps);
}

void StrokeOfSize128WithTheKit(benchmark::State& state) {
  Studio studio;
  Stroke(
      state, studio, [&](Vec2 point) { studio.kit->Paint(point); }, [&] { studio.kit->PaintEnd(); });
}

void StrokeOfSize128TexelByTexel(benchmark::State& state) {
  Studio studio;
  Stroke(
      state, studio, [&](Vec2 point) { studio.reference.Paint(point.x, point.y); },
      [&] { studio.reference.PaintEnd(); });
}

void StampOfSize1024WithTheKit(benchmark::State& state) {
  Studio studio;
  studio.brush->SetSize(1024);
  if (!studio.Agree()) state.SkipWithError("The kit and the texel-by-texel arithmetic disagree");
  for (auto _ : state) {
    NextColour(*studio.brush);
    studio.kit->Paint({0.5f, 0.5f});
    studio.kit->PaintEnd();
  }
}

void StampOfSize1024TexelByTexel(benchmark::State& state) {
  Studio studio;
  studio.brush->SetSize(1024);
  if (!studio.Agree()) state.SkipWithError("The kit and the texel-by-texel arithmetic disagree");
  for (auto _ : state) {
    NextColour(*studio.brush);
    studio.reference.Paint(0.5f, 0.5f);
    studio.reference.PaintEnd();
  }
}

BENCHMARK(StrokeOfSize128WithTheKit)->Unit(benchmark::kMillisecond);
BENCHMARK(StrokeOfSize128TexelByTexel)->Unit(benchmark::kMillisecond);
BENCHMARK(StampOfSize1024WithTheKit)->Unit(benchmark::kMillisecond);
BENCHMARK(StampOfSize1024TexelByTexel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmora
