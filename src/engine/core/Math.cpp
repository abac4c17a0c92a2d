/*
 * Converts colours, boxes and rotations, and guards the places where plain formulas break down:
 * vectors without a direction, views straight up or down, and rounding just outside a function's
 * range. `ToEuler` gives back the rotation that went into `FromEuler`, but not always the same
 * numbers: a pitch of 100 returns as 80, with yaw and roll at 180.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace glimmora {
namespace {

constexpr float kTolerance = 0.00001f;

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); }

// Moves an angle of -180 to 180 into the range from 0: -90 becomes 270, while noise such as
// -0.00005 becomes 0 instead of almost 360.
float PositiveDegrees(float radians) {
  constexpr float kRoundingNoise = 0.0001f;
  const float degrees = glm::degrees(radians);
  return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Color ToColor(Color32 color) { return Color::From(Vec4(color.r, color.g, color.b, color.a) / 255.f); }

Color32 ToColor32(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Vec3 extent = kZero;
  // Each turned edge adds its absolute reach along every axis. A size of (2, 4, 6) turned by 90
  // degrees about Y becomes (6, 4, 2).
  for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis]) * size[axis]);
  return {ApplyToPoint(matrix, center), extent};
}

Color Lerp(Color from, Color to, float weight) { return Color::From(Lerp(from.AsVec4(), to.AsVec4(), weight)); }

Quat Slerp(Quat from, Quat to, float weight) { return glm::normalize(glm::slerp(from, to, Clamp01(weight))); }

bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) < kTolerance; }

bool Near(Vec2 a, Vec2 b) { return glm::distance(a, b) < kTolerance; }

Vec3 Normalized(Vec3 v) { return Near(v, kZero) ? kZero : glm::normalize(v); }

// Needs no unit vectors, and stays precise near 0 and 180 degrees, where an arc cosine does not.
float AngleBetween(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3& forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn.
  if (level < kTolerance) return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  // Both arguments for the roll carry the cosine of the pitch as a factor, which cancels out as
  // long as it is not zero.
  return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // `forward` runs along `up`, so another axis takes its place, chosen so that it cannot be
  // parallel to `z` as well.
  if (x == kZero) x = Normalized(glm::cross(std::abs(z.y) > std::abs(z.z) ? kForward : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
  // push the dot product above 1, where the arc cosine is not a number.
  const float degrees = 2 * glm::degrees(std::acos(std::min(std::abs(glm::dot(from, to)), 1.f)));
  // With 90 degrees to go and 30 allowed, the weight is a third. Equal rotations return here
  // before the division by zero.
  return degrees <= maxDegrees ? to : Slerp(from, to, maxDegrees / degrees);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace glimmora
