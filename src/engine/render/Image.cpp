#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/assets/Files.h"

namespace glimmora {
namespace {

using ByteSpan = std::span<const std::uint8_t>;

constexpr int kLongestSide = 16384;
// The most that the formats' headers can say.
constexpr int kLongestEncodedSide = 65535;
constexpr int kRgba = 4;
constexpr int kRgb = 3;
constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 4> kPngLastChunk{'I', 'E', 'N', 'D'};
constexpr std::array<std::uint8_t, 2> kJpegStart{0xff, 0xd8};
constexpr std::array<std::uint8_t, 2> kJpegScan{0xff, 0xda};
constexpr std::array<std::uint8_t, 2> kJpegEnd{0xff, 0xd9};

constexpr auto kCrcTable = [] {
  constexpr std::uint32_t kPolynomial = 0xedb88320;
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? kPolynomial ^ (crc >> 1) : crc >> 1;
    table[byte] = crc;
  }
  return table;
}();

std::uint32_t Crc(ByteSpan bytes) {
  std::uint32_t crc = ~0U;
  for (const std::uint8_t byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xff] ^ (crc >> 8);
  return ~crc;
}

bool StartsWith(ByteSpan bytes, ByteSpan start) {
  return bytes.size() >= start.size() && std::equal(start.begin(), start.end(), bytes.begin());
}

std::uint32_t BigEndian(ByteSpan bytes) {
  std::uint32_t value = 0;
  for (const std::uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

// A chunk is its length, its kind, its data, and a checksum of kind and data.
bool IsWholePng(ByteSpan bytes) {
  constexpr size_t kWord = 4;
  for (bytes = bytes.subspan(kPngSignature.size()); bytes.size() >= 3 * kWord;) {
    const size_t length = BigEndian(bytes.first(kWord));
    if (length > bytes.size() - 3 * kWord) return false;
    const ByteSpan chunk = bytes.subspan(kWord, kWord + length);
    if (Crc(chunk) != BigEndian(bytes.subspan(2 * kWord + length, kWord))) return false;
    if (StartsWith(chunk, kPngLastChunk)) return true;
    bytes = bytes.subspan(3 * kWord + length);
  }
  return false;
}

// The segments before the scan are stepped over, because a thumbnail among them has an end mark of its own.
bool IsWholeJpeg(ByteSpan bytes) {
  constexpr size_t kMark = 2;
  constexpr std::uint8_t kPadding = 0xff;
  for (bytes = bytes.subspan(kMark); !StartsWith(bytes, kJpegScan);) {
    if (bytes.size() < 2 * kMark) return false;
    const size_t length = bytes[1] == kPadding ? 1 : kMark + BigEndian(bytes.subspan(kMark, kMark));
    bytes = bytes.subspan(std::min(length, bytes.size()));
  }
  return std::search(bytes.begin(), bytes.end(), kJpegEnd.begin(), kJpegEnd.end()) != bytes.end();
}

// The decoder builds each Huffman table of a JPEG in room for 256 codes and trusts the counts that the table gives, so
// a table that counts more would be written past that room. Those are refused, before the scans and between them. A
// table's own length, and bytes past the end, are taken as the decoder takes them.
bool HasRoomForEachTable(ByteSpan bytes) {
  constexpr std::uint8_t kMark = kJpegScan[0], kScan = kJpegScan[1], kTables = 0xc4;
  constexpr size_t kCounts = 16, kMostCodes = 256;
  const auto byteAt = [&](size_t at) { return at < bytes.size() ? bytes[at] : std::uint8_t{0}; };
  const auto tablesFit = [&](size_t segment) {
    std::int64_t left = std::int64_t{byteAt(segment + 2)} << 8 | byteAt(segment + 3);
    size_t at = segment + 4;
    for (left -= 2; left > 0 && at < bytes.size();) {
      size_t codes = 0;
      for (size_t i = 1; i <= kCounts; ++i) codes += byteAt(at + i);
      if (codes > kMostCodes) return false;
      at += 1 + kCounts + codes;
      left -= static_cast<std::int64_t>(1 + kCounts + codes);
    }
    return true;
  };
  // The segments up to the first scan, each stepped over whole.
  size_t at = kJpegStart.size();
  while (at + 1 < bytes.size() && bytes[at] == kMark && bytes[at + 1] != kScan) {
    if (bytes[at + 1] == kMark) {
      ++at;
      continue;
    }
    if (bytes[at + 1] == kTables && !tablesFit(at)) return false;
    at += 2 + (std::size_t{byteAt(at + 2)} << 8 | byteAt(at + 3));
  }
  // Past it the coded data never holds a mark followed by a table's code, so each such pair begins tables.
  for (; at + 1 < bytes.size(); ++at) {
    if (bytes[at] == kMark && bytes[at + 1] == kTables && !tablesFit(at)) return false;
  }
  return true;
}

// Colours count by their alpha, so that hidden ones do not bleed in. `texel(x, y)` reads the source.
template <class TexelAt>
Color32 Average(const TexelAt& texel, PixelRect block) {
  std::uint64_t red = 0;
  std::uint64_t green = 0;
  std::uint64_t blue = 0;
  std::uint64_t alpha = 0;
  for (int y = block.y; y < block.y + block.height; ++y) {
    for (int x = block.x; x < block.x + block.width; ++x) {
      const Color32 value = texel(x, y);
      const std::uint64_t weight = value.a;
      red += value.r * weight;
      green += value.g * weight;
      blue += value.b * weight;
      alpha += weight;
    }
  }
  if (alpha == 0) return {};
  const auto mean = [](std::uint64_t sum, std::uint64_t count) { return static_cast<std::uint8_t>(sum / count); };
  const std::uint64_t count = static_cast<std::uint64_t>(block.width) * block.height;
  return {mean(red, alpha), mean(green, alpha), mean(blue, alpha), mean(alpha, count)};
}

// A source of `size`, averaged down until neither side is longer than `longestSide`.
template <class TexelAt>
Image AveragedDown(const TexelAt& texel, PixelSize size, int longestSide) {
  const int longest = std::max(size.width, size.height);
  Image small(std::max(1, static_cast<int>(std::int64_t{size.width} * longestSide / longest)),
              std::max(1, static_cast<int>(std::int64_t{size.height} * longestSide / longest)));
  for (int y = 0; y < small.height; ++y) {
    const int bottom = static_cast<int>(std::int64_t{y} * size.height / small.height);
    const int top = static_cast<int>(std::int64_t{y + 1} * size.height / small.height);
    for (int x = 0; x < small.width; ++x) {
      const int left = static_cast<int>(std::int64_t{x} * size.width / small.width);
      const int right = static_cast<int>(std::int64_t{x + 1} * size.width / small.width);
      small.At(x, y) = Average(texel, {left, bottom, right - left, top - bottom});
    }
  }
  return small;
}

// The size, after the checks that every picture passes; a side may be as long as `longestSide`.
PixelSize Inspect(ByteSpan bytes, const std::string& file, int longestSide) {
  const bool isPng = StartsWith(bytes, kPngSignature);
  if (!isPng && !StartsWith(bytes, kJpegStart)) throw ContentError(file + ": is no PNG or JPEG picture");
  if (bytes.size() > std::numeric_limits<int>::max()) throw ContentError(file + ": is too large");
  PixelSize size;
  if (!isPng && !HasRoomForEachTable(bytes)) throw ContentError(file + ": has a code table too long to decode");
  const bool whole = isPng ? IsWholePng(bytes) : IsWholeJpeg(bytes);
  if (!whole ||
      stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.width, &size.height, nullptr) == 0 ||
      std::min(size.width, size.height) < 1) {
    throw ContentError(file + ": is cut short or damaged");
  }
  if (std::max(size.width, size.height) > longestSide || std::int64_t{size.width} * size.height > kMostPictureTexels) {
    throw ContentError(file + ": is too large");
  }
  return size;
}

using DecodedRows = std::unique_ptr<stbi_uc, void (*)(void*)>;

// Rows from the top, of `channels` bytes a texel.
DecodedRows DecodeRows(ByteSpan bytes, const std::string& file, PixelSize& size, int channels) {
  DecodedRows rows(
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.width, &size.height, nullptr, channels),
      stbi_image_free);
  if (!rows) throw ContentError(file + ": is damaged");
  return rows;
}

}  // namespace

PixelSize InspectImage(ByteSpan bytes, const std::string& file) { return Inspect(bytes, file, kLongestSide); }

std::optional<PixelSize> PeekImageSize(const std::string& path) {
  std::array<std::uint8_t, kPngSignature.size()> start{};
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file || std::fread(start.data(), 1, start.size(), file.get()) != start.size()) return std::nullopt;
  if (!StartsWith(start, kPngSignature) && !StartsWith(start, kJpegStart)) return std::nullopt;
  // The header's tables are read too, and must fit.
  if (StartsWith(start, kJpegStart) && !HasRoomForEachTable(ReadWholeFile(path).value_or(Bytes()))) return std::nullopt;
  std::rewind(file.get());
  PixelSize size;
  if (stbi_info_from_file(file.get(), &size.width, &size.height, nullptr) == 0) return std::nullopt;
  if (std::min(size.width, size.height) < 1) return std::nullopt;
  return size;
}

Image DecodeImage(ByteSpan bytes, const std::string& file) {
  PixelSize size = InspectImage(bytes, file);
  const DecodedRows rows = DecodeRows(bytes, file, size, kRgba);
  Image image(size.width, size.height);
  const size_t rowBytes = sizeof(Color32) * size.width;
  for (int y = 0; y < size.height; ++y) {
    std::memcpy(static_cast<void*>(&image.At(0, size.height - 1 - y)), rows.get() + y * rowBytes, rowBytes);
  }
  return image;
}

Image DecodeImageScaledDown(ByteSpan bytes, const std::string& file, int longestSide) {
  PixelSize size = Inspect(bytes, file, kLongestEncodedSide);
  int channels = 0;
  stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &size.width, &size.height, &channels);
  // A picture without alpha is decoded without it, which keeps a large one a quarter smaller.
  const int kept = channels == 2 || channels == kRgba ? kRgba : kRgb;
  const DecodedRows rows = DecodeRows(bytes, file, size, kept);
  const auto texel = [&, data = rows.get()](int x, int y) {
    const stbi_uc* at = data + (static_cast<size_t>(size.height - 1 - y) * size.width + x) * kept;
    return Color32{at[0], at[1], at[2], kept == kRgba ? at[3] : std::uint8_t{255}};
  };
  if (std::max(size.width, size.height) > longestSide) return AveragedDown(texel, size, longestSide);
  Image image(size.width, size.height);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) image.At(x, y) = texel(x, y);
  }
  return image;
}

Bytes EncodePng(const Image& image, PngChannels channels) {
  const int texelBytes = channels == PngChannels::Rgb ? kRgb : kRgba;
  Bytes rows(image.texels.size() * texelBytes);
  std::uint8_t* next = rows.data();
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x, next += texelBytes) {
      const Color32 texel = image.At(x, y);
      std::memcpy(next, &texel, texelBytes);
    }
  }
  Bytes png;
  const auto append = [](void* target, void* data, int size) {
    std::copy_n(static_cast<std::uint8_t*>(data), size, std::back_inserter(*static_cast<Bytes*>(target)));
  };
  if (rows.empty() ||
      stbi_write_png_to_func(append, &png, image.width, image.height, texelBytes, rows.data(), 0) == 0) {
    throw std::runtime_error("The picture cannot be encoded.");
  }
  return png;
}

Image Downscaled(const Image& image, int longestSide) {
  if (std::max(image.width, image.height) <= longestSide) return image;
  return AveragedDown([&](int x, int y) { return image.At(x, y); }, {image.width, image.height}, longestSide);
}

}  // namespace glimmora
