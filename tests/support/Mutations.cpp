/*
 * Draws random edits from a seeded generator and applies one to four of them to each copy of the
 * input. A single Mutator makes a whole batch, so a copy depends on the draws before it, and a
 * longer batch from the same seed begins with the shorter one.
 */
#include "support/Mutations.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>

namespace glimmora {
namespace {

constexpr std::string_view kStructure = "{}[]\":,.-+eE0123456789\\/;";
constexpr int kMostChangesAtOnce = 4;
constexpr std::array<std::uint8_t, 4> kEdgeBytes{0x00, 0xff, 0x7f, 0x80};

class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : mDice(seed) {}

  Bytes Mutate(Bytes bytes) {
    const int changes = Between(1, kMostChangesAtOnce);
    for (int change = 0; change < changes; ++change) ChangeOnce(bytes);
    return bytes;
  }

 private:
  // Standard libraries may draw differently from the same generator here, so a seed's copies are
  // repeatable with one library, not across them.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(mDice); }
  size_t Place(const Bytes& bytes) {
    return bytes.empty() ? 0 : static_cast<size_t>(Between(0, static_cast<int>(bytes.size()) - 1));
  }
  std::uint8_t AnyByte() { return static_cast<std::uint8_t>(Between(0, 255)); }

  void ChangeOnce(Bytes& bytes) {
    // An earlier change may have emptied the bytes, and the cases below index into them.
    if (bytes.empty()) return bytes.push_back(AnyByte());
    const size_t at = Place(bytes);
    // Up to 64 bytes, but not past the end: at 7 of 10 bytes the run is at most 3.
    const size_t run = std::min<size_t>(bytes.size() - at, static_cast<size_t>(Between(1, 64)));
    const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    switch (Between(0, 7)) {
      case 0:
        bytes[at] ^= static_cast<std::uint8_t>(1U << Between(0, 7));
        break;
      case 1:
        bytes[at] = kEdgeBytes[static_cast<size_t>(Between(0, 3))];
        break;
      case 2:
        bytes[at] = static_cast<std::uint8_t>(kStructure[static_cast<size_t>(Between(0, kStructure.size() - 1))]);
        break;
      case 3:
        bytes.erase(from, from + static_cast<std::ptrdiff_t>(run));
        break;
      case 4: {
        // Copied out first, because inserting a vector's own range into itself is undefined.
        const Bytes copy(from, from + static_cast<std::ptrdiff_t>(run));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(Place(bytes)), copy.begin(), copy.end());
        break;
      }
      case 5: {
        Bytes noise(run);
        std::ranges::generate(noise, [this] { return AnyByte(); });
        bytes.insert(from, noise.begin(), noise.end());
        break;
      }
      case 6:
        bytes.resize(at);
        break;
      default:
        // Both places can be the same, so a mutant may equal its input.
        std::swap(bytes[at], bytes[Place(bytes)]);
        break;
    }
  }

  std::mt19937 mDice;
};

}  // namespace

std::vector<Bytes> Mutants(const Bytes& sound, int count, std::uint32_t seed) {
  Mutator mutator(seed);
  std::vector<Bytes> mutants;
  // A negative count would turn into a huge size here; it gives no mutants.
  mutants.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int index = 0; index < count; ++index) mutants.push_back(mutator.Mutate(sound));
  return mutants;
}

std::vector<std::string> Mutants(const std::string& sound, int count, std::uint32_t seed) {
  std::vector<std::string> texts;
  for (const Bytes& bytes : Mutants(Bytes(sound.begin(), sound.end()), count, seed)) {
    texts.emplace_back(bytes.begin(), bytes.end());
  }
  return texts;
}

}  // namespace glimmora
