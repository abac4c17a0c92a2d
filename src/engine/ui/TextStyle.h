#pragma once

#include "engine/core/Math.h"

namespace glimmora {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text looks. Lengths are in the units of whatever shows it. The type face is the game's one rounded face;
// the system's other fonts supply the letters that it lacks.
struct TextStyle {
  float fontSize = 28;
  Color color = kWhite;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // Whether lines break at the area's width.
  bool wrap = true;
  // Whether a text that is too large for its area gets smaller.
  bool shrink = true;
  float outline = 0;
  Color outlineColor = kBlack;
  // How far the shadow falls to the right and down.
  Vec2 shadow{0};
  Color shadowColor{0, 0, 0, 0.35f};

  bool operator==(const TextStyle&) const = default;
};

}  // namespace glimmora
