#pragma once

#include <optional>
#include <span>

#include "engine/assets/AssetSource.h"
#include "engine/core/Math.h"

namespace glimmora {

// Texels in memory, row after row. Row 0 is the bottom.
struct Image {
  Image() = default;
  Image(int columns, int rows, Color32 fill = {})
      : width(columns), height(rows), texels(static_cast<size_t>(columns) * rows, fill) {}

  Color32& At(int x, int y) { return texels[static_cast<size_t>(y) * width + x]; }
  Color32 At(int x, int y) const { return texels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Color32> texels;
};

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

// A block of texels, from the bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const PixelRect&) const = default;
};

enum class PngChannels { Rgb, Rgba };

// The most texels that a picture may have.
inline constexpr std::int64_t kMostPictureTexels = std::int64_t{1} << 26;

// The size of a PNG or JPEG file, without decoding it. Throws a `ContentError` that names `file` when it is neither,
// is cut short, fails its checksums or is too large.
PixelSize InspectImage(std::span<const std::uint8_t> bytes, const std::string& file);
// The size that a PNG or JPEG file's header gives, read without the rest of the file. Nothing for another file.
std::optional<PixelSize> PeekImageSize(const std::string& path);
// Throws likewise.
Image DecodeImage(std::span<const std::uint8_t> bytes, const std::string& file);
// A picture whose sides may be longer than a texture's, averaged down as `Downscaled` does, without ever holding a
// full-size copy besides the decoder's. Throws likewise, and for one of more than `kMostPictureTexels`.
Image DecodeImageScaledDown(std::span<const std::uint8_t> bytes, const std::string& file, int longestSide);
Bytes EncodePng(const Image& image, PngChannels channels = PngChannels::Rgba);

// The image, averaged down until neither side is longer than `longestSide`. It keeps its shape.
Image Downscaled(const Image& image, int longestSide);

}  // namespace glimmora
