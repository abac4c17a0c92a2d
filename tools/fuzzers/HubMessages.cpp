// Messages of the publisher's native side to the event hub, and its synchronous queries: the first line of the input
// names the message, the rest is its text.
#include "desktop/DesktopDevice.h"
#include "fuzzers/Harness.h"
#include "nimbo/NIMBOMgr.h"
#include "nimbo/NimboEventSystem.h"

using namespace glimmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::optional<World> world;
  fuzz::QuietLog();
  if (!world) {
    fuzz::FreshWorld(world);
    DesktopDevice::Install({.dataFolder = fuzz::Home(), .folders = UserFolders::Below(fuzz::Home())});
    if (!NIMBOMgr::Instance()->Setup(std::nullopt, std::nullopt)) abort();
    world->RunFrame(1.f / 60);
  }
  const fuzz::Input input(data, size);
  const size_t end = input.text.find('\n');
  const std::string message = input.text.substr(0, end);
  const std::optional<std::string> text =
      end == std::string::npos ? std::nullopt : std::optional(input.text.substr(end + 1));
  NimboEventSystem::NimboEventCallbackFromNative(message, text);
  (void)NimboEventSystem::NimboEventCallbackFromNativeWithReturn(message, text);
  world->RunFrame(1.f / 60);
  return 0;
}
