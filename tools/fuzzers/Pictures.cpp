// Pictures decoded as textures are, whole and scaled down as the album's are, and turned as a photo's header says.
#include "desktop/PictureOrientation.h"
#include "engine/render/Image.h"
#include "fuzzers/Harness.h"

using namespace glimmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const fuzz::Input input(data, size);
  fuzz::Read([&] { (void)Oriented(DecodeImage(input.bytes, "fuzzed.png"), ExifOrientation(input.bytes)); });
  fuzz::Read([&] { (void)DecodeImageScaledDown(input.bytes, "fuzzed.jpg", 256); });
  return 0;
}
