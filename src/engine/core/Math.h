#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees.
namespace glimmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Channels run from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
  constexpr Vec4 AsVec4() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// One texel as it lies in memory.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Color32&) const = default;
};

Color ToColor(Color32 color);
Color32 ToColor32(Color color);

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  // The near edges belong to the rectangle, the far ones do not.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

// A box along the axes.
struct Bounds {
  Vec3 center = kZero;
  Vec3 size = kZero;

  static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) / 2.f, max - min}; }
  Vec3 Min() const { return center - size / 2.f; }
  Vec3 Max() const { return center + size / 2.f; }
  // The smallest such box around this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin = kZero;
  Vec3 direction = kForward;  // Of unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return glm::clamp(value, 0.f, 1.f); }

// The weight is clamped, and a weight of 1 gives exactly `to`.
template <class T>
T Lerp(const T& from, const T& to, float weight) {
  return weight >= 1 ? to : from + (to - from) * Clamp01(weight);
}
Color Lerp(Color from, Color to, float weight);
Quat Slerp(Quat from, Quat to, float weight);

// Whether two points are less than 0.00001 apart.
bool Near(Vec3 a, Vec3 b);
bool Near(Vec2 a, Vec2 b);

// The direction of `v`, or zero when it has none.
Vec3 Normalized(Vec3 v);
float AngleBetween(Vec3 a, Vec3 b);

// Euler angles apply Z, then X, then Y.
Quat FromEuler(Vec3 degrees);
// Each angle lies from 0 up to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +Z toward `forward`, keeping +Y as close to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 ApplyToPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }
inline Vec3 ApplyToVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0)); }

}  // namespace glimmora
