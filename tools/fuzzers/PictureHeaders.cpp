// What is read of a picture before it is decoded: its size from its header, in memory and from a file, and the turn
// that a photo's own header gives.
#include "desktop/PictureOrientation.h"
#include "engine/render/Image.h"
#include "fuzzers/Harness.h"

using namespace glimmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const fuzz::Input input(data, size);
  fuzz::Read([&] { (void)InspectImage(input.bytes, "fuzzed.png"); });
  const std::string path = fuzz::Home() + "/picture.jpg";
  WriteWholeFile(path, input.bytes);
  (void)PeekImageSize(path);
  (void)ExifOrientation(input.bytes);
  return 0;
}
