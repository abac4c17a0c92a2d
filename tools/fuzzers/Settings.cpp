// The settings file that the desktop reads before anything else, with an override as the command line gives one.
#include "desktop/DesktopSettings.h"
#include "fuzzers/Harness.h"

using namespace glimmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const std::string path = fuzz::Home() + "/streaming/settings.json";
  WriteWholeFile(path, fuzz::Input(data, size).bytes);
  fuzz::Read([&] { (void)ReadSettings(path, {{"app_version_code", "2"}}, fuzz::Home() + "/streaming"); });
  return 0;
}
