/*
 * Takes in an Ogg Vorbis file after checking its pages, then opens a reader just long enough to
 * work out the length. The check must come before the reader, and only the encoded bytes are kept.
 */
#include "engine/audio/Sound.h"

#include <array>
#include <cstring>
#include <numeric>

#include "engine/assets/Files.h"
#include "engine/audio/VorbisReader.h"

namespace glimmora {
namespace {

// Where things lie in the header of an Ogg page.
constexpr size_t kHeaderSize = 27, kFlagsAt = 5, kChecksumAt = 22, kSegmentCountAt = 26;
constexpr std::uint8_t kLastPageFlag = 4;

// Holds, for each value of a byte, what it adds to a checksum that is worked out from the highest
// bit down. The entry for 1 is the polynomial itself.
constexpr auto kChecksumTable = [] {
  constexpr std::uint32_t kPolynomial = 0x04c11db7;
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t value = byte << 24;
    for (int bit = 0; bit < 8; ++bit) value = (value << 1) ^ (value >> 31 ? kPolynomial : 0);
    table[byte] = value;
  }
  return table;
}();

bool MatchesChecksum(ByteView page) {
  std::uint32_t stored = 0;
  std::memcpy(&stored, &page[kChecksumAt], sizeof stored);
  std::uint32_t sum = 0;
  for (size_t i = 0; i < page.size(); ++i) {
    // A page's checksum is made with its own field set to zero, so bytes 22 to 25 count as 0 here.
    const bool inChecksum = i >= kChecksumAt && i < kChecksumAt + sizeof stored;
    sum = (sum << 8) ^ kChecksumTable[(sum >> 24) ^ (inChecksum ? 0 : page[i])];
  }
  return sum == stored;
}

// The decoder trusts its input, so every page is checked first, up to the one that is marked as the last.
bool HasSoundPages(ByteView rest) {
  // The second test reads the segment count, which the first has shown to be there.
  while (rest.size() >= kHeaderSize && rest.size() >= kHeaderSize + rest[kSegmentCountAt]) {
    const ByteView segments = rest.subspan(kHeaderSize, rest[kSegmentCountAt]);
    // Header, segment list and content together: two segments of 255 and 10 bytes make 27 + 2 +
    // 265 = 294. The size_t start value keeps the sum from wrapping at 256.
    const size_t size = std::accumulate(segments.begin(), segments.end(), kHeaderSize + segments.size());
    if (size > rest.size() || !MatchesChecksum(rest.first(size))) return false;
    if (rest[kFlagsAt] & kLastPageFlag) return true;
    rest = rest.subspan(size);
  }
  // The bytes ran out before a last page, so the recording is cut off.
  return false;
}

}  // namespace

Sound::Sound(const std::string& file, Bytes encoded) : mEncoded(std::move(encoded)) {
  if (!HasSoundPages(mEncoded)) throw ContentError(file + ": is cut off, damaged or no Ogg file");
  VorbisReader reader(mEncoded);
  // IsOpen is asked first because the frame count needs a decoder.
  if (!reader.IsOpen() || reader.FrameCount() <= 0) throw ContentError(file + ": holds no mono or stereo Vorbis sound");
  mLength = static_cast<float>(reader.FrameCount()) / static_cast<float>(reader.SampleRate());
}

std::shared_ptr<Sound> Sound::Load(AssetSource& source, const std::string& name) {
  const std::string file = name + ".ogg";
  auto bytes = source.ReadFile(file);
  // A file that is not there gives null, while a damaged one throws.
  return bytes ? std::make_shared<Sound>(file, *std::move(bytes)) : nullptr;
}

}  // namespace glimmora
