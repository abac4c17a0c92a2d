#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace glimmora {

class Field;

// A value over time that glides from key to key and is level at each. Before and after its keys it holds still.
struct Curve {
  float At(float time) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().x; }

  // Pairs of time and value, in rising time.
  std::vector<Vec2> keys{{0, 0}, {1, 1}};
};

// [[time, value], ...]
void Read(const Field& field, Curve& curve);

}  // namespace glimmora
