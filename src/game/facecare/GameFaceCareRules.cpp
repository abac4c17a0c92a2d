/*
 * Holds the paint-step tables and the arithmetic of the face-care scenes, as functions of their
 * arguments alone. A step index picks a row with its layer, masks and fill mode, and the same
 * index picks the brush size for a given mask width. Screen distances are given for a height of
 * 768 and scaled to the real height, so they cover the same share of the screen at each
 * resolution.
 */
#include "game/facecare/GameFaceCareRules.h"

#include <cmath>

namespace glimmora::GameFaceCareRules {

namespace {

using Fill = ZuliMakeupPattern::FillMode;

// The row order is the step index, so a row that moves needs its case in SpaBrushSize moved with
// it.
constexpr std::array<PaintStepRow, kSpaStepCount> kSpaSteps{{
    {LayerId_Mask, "brush/brush", "Spa/mask_001", Fill::CanvasArea, true},
    {LayerId_Picker, "brush/brush", "Spa/pimple_002", Fill::BrushArea, false},
    {LayerId_Cotton_bud, "brush/brush", "Spa/pimple_001", Fill::BrushArea, false},
    {LayerId_Concealer, "brush/brush", "Spa/concealer_001", Fill::CanvasArea, false},
    {LayerId_Ball_pen, "brush/brush", "Spa/ball_pen_001", Fill::CanvasArea, false},
    {LayerId_Cleanser, "brush/brush", "Spa/cleanser_001", Fill::CanvasArea, true},
}};

// The make-up scene also casts this index to MakeupStepType, so the order has to agree with that
// enum as well as with the cases in MakeupBrushSize.
constexpr std::array<PaintStepRow, kMakeupStepCount> kMakeupSteps{{
    {LayerId_LipGloss, "brush/brush", "Makeup/lip_gloss_001", Fill::CanvasArea, false},
    {LayerId_Rouge, "brush/brush", "Makeup/rouge_001", Fill::CanvasArea, false},
    {LayerId_EyeShadow, "brush/brush_a10", "Makeup/eyeshadow_mask", Fill::CanvasArea, false},
    {LayerId_LipStick, "brush/brush", "Makeup/lipstick_001", Fill::CanvasArea, false},
    {LayerId_EyeLine, "brush/brush", "Makeup/eyeline_mask", Fill::CanvasArea, false},
}};

}  // namespace

// The tables' sizes are whole texels: each division drops its remainder on purpose.
float BrushEighth(int width) { return static_cast<float>((width + 1) / 8); }  // NOLINT(bugprone-integer-division)

bool PimpleIsUnderTip(Vec2 tip, Vec2 pimple) {
  // The area is a square, not a circle: a tip 4/512 off on both axes still counts, one 6/512 off
  // on a single axis doesn't.
  return tip.x > pimple.x - kPimpleReach && tip.x < pimple.x + kPimpleReach && tip.y > pimple.y - kPimpleReach &&
         tip.y < pimple.y + kPimpleReach;
}

bool IsNearPlace(Vec2 dropPosition, Vec2 placeOnScreen, int screenHeight) {
  // On a screen 1536 high the reach is 1536 / 768 * 50 = 100 pixels. The width plays no part.
  const float reach = static_cast<float>(screenHeight) / kStandardHeight * kCukePlaceReach;
  return std::abs(dropPosition.x - placeOnScreen.x) < reach && std::abs(dropPosition.y - placeOnScreen.y) < reach;
}

Rect ToolBarStrip(int screenWidth, int screenHeight) {
  const auto height = static_cast<float>(screenHeight);
  // A screen of 2048 by 1536 gives a side of 400, so the strip begins at x = 1648.
  const float side = height / kStandardHeight * kToolBarWidth;
  return {static_cast<float>(screenWidth) - side, 0, side, height};
}

bool InStrip(const Rect& strip, Vec2 position) { return strip.Contains(position); }

std::optional<PaintStepRow> SpaStep(int stepIndex) {
  // Tested before the cast, which would turn a negative index into a huge one.
  if (stepIndex < 0 || stepIndex >= kSpaStepCount) return std::nullopt;
  return kSpaSteps[static_cast<size_t>(stepIndex)];
}

// The mask, the concealer and the cleanser spread wide; the others work at a point.
float SpaBrushSize(int stepIndex, int width) {
  switch (stepIndex) {
    case 0:
    case 3:
    case 5:
      // A mask 64 texels wide gives 32 here, against 65 / 8 = 8 in the default case.
      return static_cast<float>(width / 2);  // NOLINT(bugprone-integer-division)
    default:
      return BrushEighth(width);
  }
}

std::optional<PaintStepRow> MakeupStep(int stepIndex) {
  // An index outside the table gives no row, and SwitchMakeupStep then leaves the current step
  // alone.
  if (stepIndex < 0 || stepIndex >= kMakeupStepCount) return std::nullopt;
  return kMakeupSteps[static_cast<size_t>(stepIndex)];
}

// The lips take a sixth, the rouge the whole brush, the eyes an eighth.
float MakeupBrushSize(int stepIndex, int width) {
  switch (stepIndex) {
    case 0:
    case 3:
      // A mask 64 texels wide gives 65 / 6 = 10.
      return static_cast<float>((width + 1) / 6);  // NOLINT(bugprone-integer-division)
    case 1:
      return static_cast<float>(width);
    default:
      return BrushEighth(width);
  }
}

}  // namespace glimmora::GameFaceCareRules
