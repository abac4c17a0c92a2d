// The zip reader, as bundles use it from memory and as the expansion file is read from its file: the directory, every
// entry, and the check of the whole.
#include "engine/assets/ZipSource.h"
#include "fuzzers/Harness.h"

using namespace glimmora;

namespace {

void ReadAll(ZipSource& archive) {
  for (const std::string& path : archive.Paths()) fuzz::Read([&] { archive.ReadFile(path); });
  archive.ReadFile("no/such/entry");
  archive.Verify();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LastingWorld();
  const fuzz::Input input(data, size);
  fuzz::Read([&] {
    ZipSource archive("fuzzed.zip", input.bytes);
    ReadAll(archive);
  });
  const std::string path = fuzz::Home() + "/main.1.org.glimmora.game.obb";
  WriteWholeFile(path, input.bytes);
  fuzz::Read([&] {
    ZipSource archive(path);
    ReadAll(archive);
  });
  return 0;
}
