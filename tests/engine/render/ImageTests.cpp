/*
 * Tests encoding, decoding, checking and shrinking pictures, and the textures made from them.
 * Small pictures are built in memory, some are then spoiled byte by byte, and the readers must
 * answer each spoiled one with a ContentError that carries the name passed in. Textures are tested
 * in a world, since loading them by name goes through the resources and the log.
 */
#include <gmock/gmock.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <functional>

#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using testing::HasSubstr;

// Four texels that differ in every channel, with the bottom row first.
Image Sample() {
  Image image(2, 2);
  image.At(0, 0) = {255, 0, 0, 255};
  image.At(1, 0) = {0, 255, 0, 128};
  image.At(0, 1) = {0, 0, 255, 0};
  image.At(1, 1) = {10, 20, 30, 40};
  return image;
}

Bytes Jpeg() {
  Bytes jpeg;
  const Image picture(16, 8, {200, 40, 40, 255});
  // The writer hands over its output in pieces, so each call has to add to the end and not replace
  // what came before.
  const auto append = [](void* target, void* data, int size) {
    auto* bytes = static_cast<std::uint8_t*>(data);
    static_cast<Bytes*>(target)->insert(static_cast<Bytes*>(target)->end(), bytes, bytes + size);
  };
  stbi_write_jpg_to_func(append, &jpeg, picture.width, picture.height, 4, picture.texels.data(), 90);
  return jpeg;
}

// A PNG whose header claims another size, with its checksum mended.
Bytes Claiming(std::uint32_t width, std::uint32_t height) {
  // Starts from a sound one-texel PNG, so that the claimed size is the only thing wrong with it.
  Bytes png = EncodePng(Image(1, 1));
  // A PNG opens with 8 bytes of signature and 4 of length, which puts the header's kind at 12. Its
  // 13 bytes of data start at 16 and the checksum follows at 29.
  constexpr size_t kHeaderKind = 12;
  constexpr size_t kHeaderData = 16;
  constexpr size_t kHeaderChecksum = 29;
  for (int shift = 0; shift < 4; ++shift) {
    // PNG numbers store the highest byte first: 20000, which is 0x4e20, becomes 00 00 4e 20.
    png[kHeaderData + shift] = static_cast<std::uint8_t>(width >> (24 - 8 * shift));
    png[kHeaderData + 4 + shift] = static_cast<std::uint8_t>(height >> (24 - 8 * shift));
  }
  // The checksum covers the kind and the data but not the length, 17 bytes in all. Left as it was,
  // it would give the decoder another reason to refuse the file, and the size check would go
  // untested.
  const auto checksum = static_cast<std::uint32_t>(crc32(0, &png[kHeaderKind], kHeaderChecksum - kHeaderKind));
  for (int shift = 0; shift < 4; ++shift)
    png[kHeaderChecksum + shift] = static_cast<std::uint8_t>(checksum >> (24 - 8 * shift));
  return png;
}

TEST(Pictures, RoundTripThroughPngRowForRow) {
  const Image image = Sample();
  const Bytes png = EncodePng(image);
  EXPECT_EQ(InspectImage(png, "sample.png"), (PixelSize{2, 2}));
  // The texel with alpha 0 must keep its blue, so colours may not be multiplied by alpha on the
  // way.
  EXPECT_EQ(DecodeImage(png, "sample.png").texels, image.texels);

  const Image opaque = DecodeImage(EncodePng(image, PngChannels::Rgb), "opaque.png");
  // Without an alpha channel in the file, decoding fills in 255.
  EXPECT_EQ(opaque.At(1, 1), (Color32{10, 20, 30, 255}));
  EXPECT_EQ(opaque.At(0, 1), (Color32{0, 0, 255, 255}));
}

TEST(Pictures, DecodeJpeg) {
  const Image image = DecodeImage(Jpeg(), "photo.jpg");
  EXPECT_EQ(image.width, 16);
  // JPEG loses a little, so the red of 200 may be off by up to 3.
  EXPECT_NEAR(image.At(5, 5).r, 200, 3);
}

TEST(Pictures, ThatAreCutShortDamagedOrHugeAreErrorsThatNameThem) {
  const Bytes png = EncodePng(Sample());
  const Bytes jpeg = Jpeg();
  std::vector<std::pair<std::string, Bytes>> spoiled{
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"huge", Claiming(20000, 20000)},
      {"hollow", Claiming(0, 1)},
  };
  // Starts at 1 because the empty file is already in the list.
  for (size_t length = 1; length < png.size(); length += 5)
    spoiled.emplace_back("png cut", Bytes(png.begin(), png.begin() + length));
  // Stops at least two bytes short of the end, so the end marker is missing entirely from every
  // cut.
  for (size_t length = 1; length < jpeg.size() - 1; length += 9) {
    spoiled.emplace_back("jpeg cut", Bytes(jpeg.begin(), jpeg.begin() + length));
  }
  Bytes flipped = png;
  // One changed bit leaves every length right, so the damage shows only when the contents are
  // checked.
  flipped[png.size() / 2] ^= 1;
  spoiled.emplace_back("png flipped", flipped);
  for (const auto& [what, bytes] : spoiled) {
    try {
      DecodeImage(bytes, "pictures/spoiled.png");
      ADD_FAILURE() << what << " " << bytes.size() << " was taken";
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), HasSubstr("pictures/spoiled.png")) << what;
    }
  }
}

// A Huffman table that counts more codes than a table can hold, before the scan or after it, never reaches the decoder.
TEST(Pictures, WithACodeTableTooLongAreRefusedBeforeTheyAreDecoded) {
  const Bytes jpeg = Jpeg();
  // A table segment of 0x13 = 19 bytes: two for the length, one for the table's kind and number,
  // and 16 counts. With each count at 255 it claims 4080 codes, where a table holds at most 256.
  Bytes table{0xff, 0xc4, 0x00, 0x13, 0x00};
  table.insert(table.end(), 16, 0xff);
  // Position 2 is just after the start marker, and two bytes from the end is just before the end
  // marker, behind the scan. A check that stopped at the scan would miss the second.
  for (const size_t at : {size_t{2}, jpeg.size() - 2}) {
    Bytes spoiled = jpeg;
    spoiled.insert(spoiled.begin() + static_cast<std::ptrdiff_t>(at), table.begin(), table.end());
    // All three ways of reading must refuse the file, even the one that only asks for the size.
    for (const auto& read : std::vector<std::function<void()>>{[&] { DecodeImage(spoiled, "photo.jpg"); },
                                                               [&] { DecodeImageScaledDown(spoiled, "photo.jpg", 4); },
                                                               [&] { InspectImage(spoiled, "photo.jpg"); }}) {
      try {
        read();
        ADD_FAILURE() << "a table at " << at << " was taken";
      } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("photo.jpg: has a code table too long to decode")) << at;
      }
    }
  }
  // The same picture with its ordinary tables must still pass.
  EXPECT_NO_THROW(InspectImage(jpeg, "photo.jpg"));
}

TEST(Pictures, ShrinkByAveragingWhatShows) {
  Image wide(4, 2, {0, 0, 0, 0});
  wide.At(0, 0) = {200, 0, 0, 255};
  wide.At(3, 1) = {0, 100, 0, 255};
  const Image small = Downscaled(wide, 2);
  ASSERT_EQ(small.width, 2);
  ASSERT_EQ(small.height, 1);
  // One texel of the four shows, so alpha is 255 / 4, cut to 63. Colour is weighted by alpha and
  // stays 200; a plain average would darken it to 50.
  EXPECT_EQ(small.At(0, 0), (Color32{200, 0, 0, 63}));
  EXPECT_EQ(small.At(1, 0), (Color32{0, 100, 0, 63}));
  // A limit above the picture's size leaves it as it is and never enlarges it.
  EXPECT_EQ(Downscaled(wide, 8).texels, wide.texels);
}

using Textures = WorldTest;

TEST_F(Textures, ReadTheirTexelsAndCopyThemToWriteOn) {
  Texture texture(EncodePng(Sample()), "sample.png", {.repeat = true, .mipmaps = true});
  EXPECT_EQ(texture.CopyOfPixels().texels, Sample().texels);
  EXPECT_EQ(texture.Width(), 2);
  EXPECT_EQ(texture.GetPixel(0, 1), (Color{0, 0, 1, 0}));
  // Positions outside are held to the edge even though the texture repeats: (-5, 9) becomes (0,
  // 1), where wrapping would give (1, 1).
  EXPECT_EQ(texture.GetPixel(-5, 9), texture.GetPixel(0, 1));
  const auto copy = texture.ReadableCopy();
  // The edit must show in the copy at once and leave the texture it came from untouched.
  copy->EditPixels({0, 0, 1, 1}).At(0, 0) = {1, 2, 3, 4};
  EXPECT_EQ(copy->Pixels().At(0, 0), (Color32{1, 2, 3, 4}));
  EXPECT_EQ(copy->CopyOfPixels().At(0, 0), (Color32{1, 2, 3, 4}));
  EXPECT_EQ(texture.Pixels().At(0, 0), (Color32{255, 0, 0, 255}));
  // New pixels may have another size, and the texture takes it on.
  copy->SetPixels(Image(8, 4));
  EXPECT_EQ(copy->Width(), 8);
  EXPECT_EQ(texture.Width(), 2);
}

TEST_F(Textures, FromAFileThatIsSpoiledAreAnErrorThatNamesIt) {
  // The file opens with a true PNG signature, so it is the contents after it that fail.
  AddFile("spoiled.png", "\x89PNG\r\n\x1a\n spoiled");
  EXPECT_FALSE(Resources().Find<Texture>("spoiled"));
  EXPECT_EQ(Logged("spoiled.png: is cut short or damaged"), 1);
}

}  // namespace
}  // namespace glimmora
