#pragma once

#include <cstdint>
#include <iterator>

// Every draw comes from the world's one generator, so a seed fixes a whole run.
namespace glimmora {

void SeedRandom(std::uint32_t seed);

// Both bounds can come up.
float RandomFloat(float min = 0, float max = 1);
// From `min` up to, but without, `limit`; `min` when there is no such number.
int RandomInt(int min, int limit);

// One element of a list that is not empty.
template <class List>
decltype(auto) RandomPick(List& list) {
  return *std::next(std::begin(list), RandomInt(0, static_cast<int>(std::size(list))));
}

}  // namespace glimmora
