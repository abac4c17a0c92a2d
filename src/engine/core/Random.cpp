/*
 * Draws all numbers from one shared generator, so each draw, of either kind, shifts the ones that
 * follow it.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/World.h"

namespace glimmora {
namespace {

struct Dice {
  std::mt19937 generator;  // NOLINT(cert-msc51-cpp): the program seeds it.
};

}  // namespace

void SeedRandom(std::uint32_t seed) { Shared<Dice>().generator.seed(seed); }

float RandomFloat(float min, float max) {
  // Dividing by the generator's largest value lets the share reach exactly 1, and so `max`.
  const double share = static_cast<double>(Shared<Dice>().generator()) / std::mt19937::max();
  return static_cast<float>(min + (static_cast<double>(max) - min) * share);
}

int RandomInt(int min, int limit) {
  // The distribution includes both its ends: 0 and 3 give 0, 1 or 2.
  return limit <= min ? min : std::uniform_int_distribution(min, limit - 1)(Shared<Dice>().generator);
}

}  // namespace glimmora
