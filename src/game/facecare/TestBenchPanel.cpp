/*
 * Draws the bench controls and handles their input in the same call. Two cursors fill the panel,
 * one downwards with the rotation and brush rows, one upwards with the buttons, and an optional
 * row that is left out gives its place to the next. Brush changes go straight into the brush,
 * while erase mode, steps, rotation and reset go back through the callbacks in Parts.
 */
#include "game/facecare/TestBenchPanel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ZuliCommon/MakeupSalon/ZuliMakeupBrush.h"
#include "engine/assets/Levels.h"
#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/Overlay.h"

namespace glimmora {

namespace {

// A sixteenth of the panel's height: at 1080 pixels a row is 67.5 high, and rows start 72.5 apart
// with the gap.
constexpr float kRowShare = 0.0625f;
constexpr float kGap = 5;
constexpr float kTop = 10;
constexpr float kLetterWidth = 20;
constexpr float kSmallestLargestWidth = 32;
constexpr float kLargestRotation = 180;
constexpr float kLargestByte = 255;

// The next level of the order, or the first when the loaded one has no place in it.
void LoadNextLevel() {
  const auto bytes = Resources().ReadFile("levels/order.json");
  if (!bytes) return;
  // The last argument turns exceptions off: malformed text gives a discarded value, which fails
  // the array test, and the press does nothing.
  const auto order = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!order.is_array() || order.empty()) return;
  // With -1, a level that is not listed leads to place 0. The modulo wraps the end: of three
  // levels, place 2 gives 3 % 3 = 0.
  int current = -1;
  for (size_t at = 0; at < order.size(); ++at) {
    if (order[at].is_string() && order[at].get<std::string>() == LoadedLevelName()) current = static_cast<int>(at);
  }
  LoadLevel((current + 1) % static_cast<int>(order.size()));
}

}  // namespace

// Whole pixels, as the screen has them.
Rect TestBenchPanel::RectFor(int screenWidth, int screenHeight) {
  // Multiplying before dividing loses less to integer division: 1366 gives 1195, where 1366 / 8 *
  // 7 would give 1190.
  const int left = screenWidth * 7 / 8;
  const int width = screenWidth / 8;
  return {static_cast<float>(left), 0, static_cast<float>(width), static_cast<float>(screenHeight)};
}

const Rect& TestBenchPanel::UiRect() {
  static const Rect rect = RectFor(World::Current().ScreenWidth(), World::Current().ScreenHeight());
  return rect;
}

float TestBenchPanel::LargestBrushWidth(int maskWidth) {
  return std::max(kSmallestLargestWidth, static_cast<float>(maskWidth));
}

void TestBenchPanel::Draw(const Parts& parts) {
  auto& overlay = Shared<Overlay>();
  const Rect panel = UiRect();
  const float h = panel.height * kRowShare;
  const float width = panel.width - 2 * kGap;
  overlay.Box(panel);
  float y = panel.y + kTop;
  const auto row = [&] {
    const Rect area{panel.x + kGap, y, width, h};
    y += h + kGap;
    return area;
  };

  if (parts.rotation) {
    overlay.Label(row(), "rotate " + std::to_string(static_cast<int>(*parts.rotation)));
    const float angle = overlay.Slider(row(), *parts.rotation, -kLargestRotation, kLargestRotation);
    if (angle != *parts.rotation && parts.rotated) parts.rotated(angle);
  }
  if (auto* brush = parts.brush) {
    overlay.Label(row(), "Width: " + std::to_string(static_cast<int>(brush->Size())));
    const float size = overlay.Slider(row(), brush->Size(), 1, LargestBrushWidth(parts.brushMaskWidth));
    // The cast drops the fraction, so 12.8 is stored as 12 and the label shows the exact width.
    brush->SetSize(static_cast<float>(static_cast<int>(size)));
    Color32 mix = brush->MixColor();
    // The pointers lead into the local copy, which reaches the brush only through SetMixColor
    // after the loop.
    std::uint8_t* channels[] = {&mix.r, &mix.g, &mix.b};
    const char* letters[] = {"R", "G", "B"};
    for (int channel = 0; channel < 3; ++channel) {
      const Rect area = row();
      overlay.Label({area.x, area.y, kLetterWidth, area.height}, letters[channel]);
      const Rect slider{area.x + kLetterWidth + kGap, area.y, area.width - kLetterWidth - kGap, area.height};
      const float value = overlay.Slider(slider, *channels[channel], 0, kLargestByte);
      *channels[channel] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(value), 0, 255));
    }
    brush->SetMixColor(mix);
  }

  // From the bottom up.
  float bottom = panel.y + panel.height - (h + kGap);
  const auto rowUp = [&] {
    const Rect area{panel.x + kGap, bottom, width, h};
    bottom -= h + kGap;
    return area;
  };
  if (overlay.Button(rowUp(), "Scene\n[" + LoadedLevelName() + "]")) LoadNextLevel();
  // The caption names the current mode, and a press asks for the opposite one.
  if (overlay.Button(rowUp(), parts.eraseMode ? "Erase Mode" : "Paint Mode") && parts.setEraseMode) {
    parts.setEraseMode(!parts.eraseMode);
  }
  // The callback is tested first, so without it no row is taken and the rows above move down.
  if (parts.resetLayer && overlay.Button(rowUp(), "Rest")) parts.resetLayer();
  overlay.Label(rowUp(), parts.stepName);
  const Rect arrows = rowUp();
  // On a panel 240 wide each arrow is 110 wide: the left spans 5 to 115, the right 125 to 235.
  const float half = panel.width / 2 - 2 * kGap;
  // Stepping gives the kit a new brush, so parts.brush must not be used from here on.
  if (parts.hasPrevious && overlay.Button({arrows.x, arrows.y, half, arrows.height}, "<") && parts.stepBy) {
    parts.stepBy(-1);
  }
  if (parts.hasNext && overlay.Button({panel.x + panel.width / 2 + kGap, arrows.y, half, arrows.height}, ">") &&
      parts.stepBy) {
    parts.stepBy(1);
  }
}

}  // namespace glimmora
