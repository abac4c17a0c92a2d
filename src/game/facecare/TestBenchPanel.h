#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace glimmora {

class ZuliMakeupBrush;

// The control panel of the make-up test bench, on the right eighth of the screen: brush width and colour, a switch to
// the next level, paint or erase, and the way through the steps. A bench with a turntable or a layer reset adds its
// rows through the optional parts.
class TestBenchPanel {
 public:
  struct Parts {
    ZuliMakeupBrush* brush = nullptr;
    int brushMaskWidth = 1;
    bool eraseMode = false;
    std::string stepName;
    bool hasPrevious = false;
    bool hasNext = false;
    // Set for a turntable.
    float* rotation = nullptr;
    std::function<void(bool)> setEraseMode;
    std::function<void(int)> stepBy;
    std::function<void()> resetLayer;
    std::function<void(float)> rotated;
  };

  // Computed once, from the screen when first asked: x = W × 7 / 8, the full height, W / 8 wide.
  static const Rect& UiRect();
  static Rect RectFor(int screenWidth, int screenHeight);
  static bool IsInsideUI(Vec2 screenPoint) { return UiRect().Contains(screenPoint); }
  // The slider of brush widths ends at the mask's width, at 32 at least.
  static float LargestBrushWidth(int maskWidth);

  static void Draw(const Parts& parts);
};

}  // namespace glimmora
