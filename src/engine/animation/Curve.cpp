/*
 * Samples a curve between the two keys around a time, and refuses keys whose times fall when it is
 * read.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/assets/Field.h"

namespace glimmora {

float Curve::At(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::find_if(keys, [&](Vec2 key) { return key.x > time; });
  if (next == keys.begin()) return keys.front().y;
  if (next == keys.end()) return keys.back().y;
  // Between the keys (0, 0) and (1, 1), time 0.25 gives 0.15625. The key ahead is strictly later,
  // so the two times differ.
  return Lerp(next[-1].y, next->y, glm::smoothstep(next[-1].x, next->x, time));
}

void Read(const Field& field, Curve& curve) {
  Read(field, curve.keys);
  if (!std::ranges::is_sorted(curve.keys, {}, [](Vec2 key) { return key.x; })) field.Fail("goes back in time");
}

}  // namespace glimmora
