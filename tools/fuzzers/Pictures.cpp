// Pictures decoded as textures are, whole and scaled down as the album's are, and turned as a photo's header says.
#include "desktop/PictureOrientation.h"
#include "engine/render/Image.h"
#include "fuzzers/Harness.h"

using namespace glimmora;

namespace {

// Decoding takes time in proportion to the texels that the header names, and with the sanitizers a picture as large as
// a photo may be takes longer than the fuzzer waits; such a picture has its header read, and is not decoded.
constexpr std::int64_t kMostTexelsDecoded = std::int64_t{1} << 22;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const fuzz::Input input(data, size);
  const std::string path = fuzz::Home() + "/picture";
  WriteWholeFile(path, input.bytes);
  if (const auto named = PeekImageSize(path);
      named && std::int64_t{named->width} * named->height > kMostTexelsDecoded) {
    fuzz::Read([&] { (void)InspectImage(input.bytes, "fuzzed.png"); });
    return 0;
  }
  fuzz::Read([&] { (void)Oriented(DecodeImage(input.bytes, "fuzzed.png"), ExifOrientation(input.bytes)); });
  fuzz::Read([&] { (void)DecodeImageScaledDown(input.bytes, "fuzzed.jpg", 256); });
  return 0;
}
