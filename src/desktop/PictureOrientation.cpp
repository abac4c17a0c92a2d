/*
 * Finds the Exif orientation in a JPEG and turns a picture by it. ExifOrientation walks the JPEG's
 * segments to the Exif one and hands the TIFF block inside to OrientationInTiff, which searches
 * the first directory through TiffReader. Missing or malformed data ends as 1, so callers need no
 * error path. Oriented builds a new picture by asking for each target pixel which stored pixel
 * belongs there.
 */
#include "desktop/PictureOrientation.h"

#include <algorithm>
#include <array>

namespace glimmora {
namespace {

using ByteSpan = std::span<const std::uint8_t>;

constexpr std::uint8_t kMarker = 0xff;
constexpr std::uint8_t kStartOfImage = 0xd8;
constexpr std::uint8_t kExifSegment = 0xe1;
constexpr std::uint8_t kStartOfScan = 0xda;
constexpr std::array<std::uint8_t, 6> kExifName{'E', 'x', 'i', 'f', 0, 0};
constexpr std::uint16_t kTiffMagic = 42;
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr size_t kIfdEntrySize = 12;
constexpr int kAsStored = 1;
constexpr int kLastOrientation = 8;
constexpr int kFirstSwapping = 5;

// Numbers in a TIFF block, in its own byte order. Reads past the end give nothing.
class TiffReader {
 public:
  explicit TiffReader(ByteSpan bytes) : mBytes(bytes), mBigEndian(bytes.size() >= 2 && bytes[0] == 'M') {}

  std::optional<std::uint32_t> Number(size_t at, size_t size) const {
    // Subtracting keeps the test from overflowing: 4 bytes at 10 in a block of 12 fail because 4
    // is more than 2.
    if (at > mBytes.size() || size > mBytes.size() - at) return std::nullopt;
    std::uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) {
      // The most significant byte is taken first, so little-endian numbers are read backwards: 12
      // 01 gives 0x0112.
      const std::uint32_t byte = mBytes[mBigEndian ? at + i : at + size - 1 - i];
      value = value << 8 | byte;
    }
    return value;
  }

 private:
  ByteSpan mBytes;
  bool mBigEndian;
};

int OrientationInTiff(ByteSpan tiff) {
  const TiffReader reader(tiff);
  // The header's eight bytes are the order mark twice, the magic number and the directory's
  // offset.
  if (tiff.size() < 8 || (tiff[0] != tiff[1]) || (tiff[0] != 'I' && tiff[0] != 'M')) return kAsStored;
  if (reader.Number(2, 2) != kTiffMagic) return kAsStored;
  const auto directory = reader.Number(4, 4);
  const auto count = directory ? reader.Number(*directory, 2) : std::nullopt;
  for (std::uint32_t i = 0; count && i < *count; ++i) {
    // The entries follow a two-byte count: a directory at 8 has them at 10, 22, 34.
    const size_t entry = *directory + 2 + i * kIfdEntrySize;
    if (reader.Number(entry, 2) != kOrientationTag) continue;
    // The value follows the tag, type and count, which take 2, 2 and 4 bytes.
    const auto value = reader.Number(entry + 8, 2);
    return value && *value >= kAsStored && *value <= kLastOrientation ? static_cast<int>(*value) : kAsStored;
  }
  return kAsStored;
}

}  // namespace

int ExifOrientation(ByteSpan bytes) {
  if (bytes.size() < 2 || bytes[0] != kMarker || bytes[1] != kStartOfImage) return kAsStored;
  // The segments before the scan: a marker, its kind, and a length that counts itself.
  for (size_t at = 2; at + 4 <= bytes.size() && bytes[at] == kMarker && bytes[at + 1] != kStartOfScan;) {
    const size_t length = static_cast<size_t>(bytes[at + 2]) << 8 | bytes[at + 3];
    // A length below 2 would make `length - 2` wrap around.
    if (length < 2 || at + 2 + length > bytes.size()) break;
    // A segment at 2 with length 10 has its 8 data bytes from 6, and the next segment starts at
    // 14.
    const ByteSpan data = bytes.subspan(at + 4, length - 2);
    if (bytes[at + 1] == kExifSegment && data.size() > kExifName.size() &&
        std::equal(kExifName.begin(), kExifName.end(), data.begin())) {
      return OrientationInTiff(data.subspan(kExifName.size()));
    }
    at += 2 + length;
  }
  return kAsStored;
}

Image Oriented(const Image& image, int orientation) {
  if (orientation <= kAsStored || orientation > kLastOrientation) return image;
  const int width = image.width;
  const int height = image.height;
  const bool swaps = orientation >= kFirstSwapping;
  Image turned(swaps ? height : width, swaps ? width : height);
  // Both in columns and rows from the top left, as the orientation counts them.
  const auto source = [&](int x, int y) -> std::pair<int, int> {
    // Orientation 6 on a stored 4 by 3 picture gives 3 by 4: target (0, 0) takes stored (0, 2), a
    // quarter turn clockwise.
    switch (orientation) {
      case 2:
        return {width - 1 - x, y};
      case 3:
        return {width - 1 - x, height - 1 - y};
      case 4:
        return {x, height - 1 - y};
      case 5:
        return {y, x};
      case 6:
        return {y, height - 1 - x};
      case 7:
        return {width - 1 - y, height - 1 - x};
      // Only 8 arrives here, since the range was checked above.
      default:
        return {width - 1 - y, x};
    }
  };
  for (int y = 0; y < turned.height; ++y) {
    for (int x = 0; x < turned.width; ++x) {
      const auto [fromX, fromY] = source(x, y);
      // At counts rows from the bottom, so the row is flipped on both sides.
      turned.At(x, turned.height - 1 - y) = image.At(fromX, height - 1 - fromY);
    }
  }
  return turned;
}

}  // namespace glimmora
