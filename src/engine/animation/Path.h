#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

// A Catmull-Rom curve through at least one point.
class Path {
 public:
  explicit Path(std::vector<Vec3> points);

  // The point that lies this share of the curve's length from its start.
  Vec3 At(float share) const;

 private:
  Vec3 OnSegment(float place) const;

  std::vector<Vec3> mPoints;
  // The length of the curve up to each of its evenly spread samples.
  std::vector<float> mLengths{0};
};

// Points of the world, placed in a level under the name of their object.
class NamedPath final : public Component {
 public:
  // Throws when no active object of that name has a path.
  static std::vector<Vec3> Points(std::string_view name);

  void Describe(Fields& fields) override;

  std::vector<Vec3> points;
};

}  // namespace glimmora
