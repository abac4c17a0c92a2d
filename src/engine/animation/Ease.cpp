#include "engine/animation/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace glimmora {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

template <int kExponent>
float Power(float t) {
  return std::pow(t, static_cast<float>(kExponent));
}

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }

float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }

float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kPullBack = 1.70158f;  // A tenth of the way.
  return t * t * ((kPullBack + 1) * t - kPullBack);
}

// Backward in time, a fall and three hops that are each half as long as the one before.
float Bounce(float t) {
  constexpr float kFallsInAll = 2.75f;
  float fromTop = (1 - t) * kFallsInAll;
  float halfHop = 1;
  while (fromTop > halfHop && halfHop > 0.125f) {
    fromTop -= halfHop * 1.5f;
    halfHop /= 2;
  }
  return halfHop * halfHop - fromTop * fromTop;
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

// The easing-in curve of each family, in the order of `Ease`.
constexpr std::array kFamilies{Power<2>, Power<3>, Power<4>, Power<5>, Sine, Expo, Circ, Back, Bounce, Elastic};

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return ease == Ease::Punch ? 0 : 1;
  const float t = progress;
  if (ease == Ease::Linear) return t;
  if (ease == Ease::Spring) return 1 - Power<3>(1 - t) * std::cos(3 * kPi * t);
  if (ease == Ease::Punch) return Power<3>(1 - t) * std::sin(6 * kPi * t);

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
  const auto in = kFamilies.at(index / 3);
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace glimmora
