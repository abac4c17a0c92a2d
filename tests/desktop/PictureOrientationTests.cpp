/*
 * Checks that a picture is turned and mirrored by its Exif orientation, and that this number is
 * read from the head of a JPEG. Small pictures of letters make each turn readable as rows of text,
 * converted to an image and back by a pair of helpers. For the reading, a minimal JPEG is put
 * together byte by byte, so that byte order, value and length can be varied.
 */
#include <gtest/gtest.h>

#include "desktop/PictureOrientation.h"

namespace glimmora {
namespace {

// A picture of letters, one a texel, given and read in rows from the top.
Image Letters(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be one and the others must be as long.
  Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < image.height; ++y) {
    // Image rows count from the bottom, so the top row of letters goes to height - 1. The letter
    // is kept in the red channel.
    for (int x = 0; x < image.width; ++x) image.At(x, image.height - 1 - y).r = static_cast<std::uint8_t>(rows[y][x]);
  }
  return image;
}

std::vector<std::string> RowsOf(const Image& image) {
  std::vector<std::string> rows(image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) rows[y] += static_cast<char>(image.At(x, image.height - 1 - y).r);
  }
  return rows;
}

TEST(PictureOrientation, TurnsAndMirrorsAsEachOrientationAsks) {
  // Orientations 5 to 8 swap width and height. Under 6, a clockwise quarter turn, the left column
  // A over D becomes the top row "DA". Values outside 1 to 8, here 0 and 9, leave the picture as
  // stored.
  const Image stored = Letters({"ABC", "DEF"});
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {1, {"ABC", "DEF"}},     {2, {"CBA", "FED"}},     {3, {"FED", "CBA"}},     {4, {"DEF", "ABC"}},
      {5, {"AD", "BE", "CF"}}, {6, {"DA", "EB", "FC"}}, {7, {"FC", "EB", "DA"}}, {8, {"CF", "BE", "AD"}},
      {0, {"ABC", "DEF"}},     {9, {"ABC", "DEF"}}};
  for (const auto& [orientation, shown] : cases) EXPECT_EQ(RowsOf(Oriented(stored, orientation)), shown) << orientation;
}

// The start of a JPEG whose Exif data holds an orientation, in either byte order, after a segment of another kind.
std::vector<std::uint8_t> JpegStart(bool bigEndian, std::uint8_t orientation) {
  const auto two = [&](std::uint16_t value) {
    return bigEndian ? std::vector<std::uint8_t>{std::uint8_t(value >> 8), std::uint8_t(value)}
                     : std::vector<std::uint8_t>{std::uint8_t(value), std::uint8_t(value >> 8)};
  };
  std::vector<std::uint8_t> tiff = {std::uint8_t(bigEndian ? 'M' : 'I'), std::uint8_t(bigEndian ? 'M' : 'I')};
  const auto append = [&](const std::vector<std::uint8_t>& bytes) {
    tiff.insert(tiff.end(), bytes.begin(), bytes.end());
  };
  append(two(42));
  // The directory of tags starts at offset 8, right behind this header, and holds two entries of
  // twelve bytes.
  append(bigEndian ? std::vector<std::uint8_t>{0, 0, 0, 8} : std::vector<std::uint8_t>{8, 0, 0, 0});
  append(two(2));
  // Another tag first, then the orientation, a short.
  append(two(0x010f));
  append(two(2));
  append({0, 0, 0, 0, 0, 0, 0, 0});
  append(two(0x0112));
  append(two(3));
  append(bigEndian ? std::vector<std::uint8_t>{0, 0, 0, 1} : std::vector<std::uint8_t>{1, 0, 0, 0});
  // A short fills the first two bytes of the four-byte value field in either byte order, so the
  // padding comes after it.
  append(two(orientation));
  append({0, 0});
  std::vector<std::uint8_t> jpeg = {0xff, 0xd8, 0xff, 0xe0, 0, 4, 'J', 'F'};
  // A segment's length counts its own two bytes, the six of the Exif mark and the TIFF data: 2 + 6
  // + 34 = 42.
  const size_t length = 2 + 6 + tiff.size();
  jpeg.insert(jpeg.end(), {0xff, 0xe1, std::uint8_t(length >> 8), std::uint8_t(length), 'E', 'x', 'i', 'f', 0, 0});
  jpeg.insert(jpeg.end(), tiff.begin(), tiff.end());
  jpeg.insert(jpeg.end(), {0xff, 0xda, 0, 2});
  return jpeg;
}

TEST(PictureOrientation, ReadsTheExifOrientationOfAJpeg) {
  EXPECT_EQ(ExifOrientation(JpegStart(false, 6)), 6);
  EXPECT_EQ(ExifOrientation(JpegStart(true, 8)), 8);
  // Out of range, cut short, or no JPEG at all: as stored.
  EXPECT_EQ(ExifOrientation(JpegStart(true, 12)), 1);
  const auto whole = JpegStart(false, 6);
  // The last 20 bytes are the closing marker's 4, the whole orientation entry's 12 and 4 of the
  // entry before, so the cut leaves no orientation to find.
  EXPECT_EQ(ExifOrientation(std::span(whole).first(whole.size() - 20)), 1);
  EXPECT_EQ(ExifOrientation(std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}), 1);
  EXPECT_EQ(ExifOrientation(std::vector<std::uint8_t>{}), 1);
}

}  // namespace
}  // namespace glimmora
