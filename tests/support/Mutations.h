#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetSource.h"

namespace glimmora {

// Damaged copies of a sound input, as a fuzzer makes them: bits flipped, bytes replaced, runs cut out, repeated or
// inserted, the end cut off, and the characters that give a text its structure swapped for others. The same seed
// gives the same copies.
std::vector<Bytes> Mutants(const Bytes& sound, int count, std::uint32_t seed);
std::vector<std::string> Mutants(const std::string& sound, int count, std::uint32_t seed);

}  // namespace glimmora
