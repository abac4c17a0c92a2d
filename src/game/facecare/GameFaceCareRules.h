#pragma once

#include <array>
#include <optional>
#include <string>

#include "ZuliCommon/MakeupSalon/ZuliMakeupPattern.h"
#include "engine/core/Math.h"

namespace glimmora {

// The rules of the face-care scenes that need no scene: where a tool may go, what lies under its tip, how big a
// step's brush is.
namespace GameFaceCareRules {

// A pimple is under the tip when the tip's texture coordinate lies strictly inside this half-width around it.
inline constexpr float kPimpleReach = 5.0f / 512.0f;
// A cucumber dropped this near a place on the face, in pixels at 768 high, takes it.
inline constexpr float kCukePlaceReach = 50;
// The right strip of the screen, in units of a 768-high screen, that the spa's bar keeps.
inline constexpr float kToolBarWidth = 200;
inline constexpr float kStandardHeight = 768;

bool PimpleIsUnderTip(Vec2 tip, Vec2 pimple);
// Both axes strictly within the reach, scaled by the screen's height.
bool IsNearPlace(Vec2 dropPosition, Vec2 placeOnScreen, int screenHeight);

// The strip along the right edge that the spa's props never enter, in pixels from the bottom left.
Rect ToolBarStrip(int screenWidth, int screenHeight);
// The left edge is inside, the right edge outside; likewise bottom and top.
bool InStrip(const Rect& strip, Vec2 position);

// The spa's paint layers; on each of the face's two kits the higher ids lie on top.
enum SpaLayerId : int {
  LayerId_Ball_pen = 0,
  LayerId_Cotton_bud = 1,
  LayerId_Picker = 2,
  LayerId_Concealer = 3,
  LayerId_Cleanser = 4,
  LayerId_Mask = 5,
  LayerId_Warter = 6,
};

// The make-up's paint layers. Lip gloss and lipstick share one, so that each paints over the other.
enum MakeupLayerId : int {
  LayerId_LipGloss = 1,
  LayerId_Rouge = 2,
  LayerId_EyeShadow = 3,
  LayerId_LipStick = 1,
  LayerId_EyeLine = 4,
};

// One row of a face-care scene's paint steps.
struct PaintStepRow {
  int layerId;
  const char* brushMask;
  const char* canvasMask;
  ZuliMakeupPattern::FillMode fillMode;
  // Whether the row paints on the face's detail texture rather than its main one.
  bool onDetailTexture;
};

// A small brush for a mask `width` texels wide: (width + 1) div 8.
float BrushEighth(int width);

// The spa's rows, by step index: mask, picker, cotton bud, concealer, ball pen, cleanser.
inline constexpr int kSpaStepCount = 6;
std::optional<PaintStepRow> SpaStep(int stepIndex);
// The side of a spa step's brush for a brush mask `width` texels wide.
float SpaBrushSize(int stepIndex, int width);

// The make-up rows, by step index: lip gloss, rouge, eye shadow, lipstick, eye liner.
inline constexpr int kMakeupStepCount = 5;
std::optional<PaintStepRow> MakeupStep(int stepIndex);
float MakeupBrushSize(int stepIndex, int width);

}  // namespace GameFaceCareRules

}  // namespace glimmora
