// The publisher's configuration file, as the bridge and the publisher's SDK read it when the game starts: the bridge's
// set-up with its expansion-file gate, the SDK's start, and the adverts that the configuration names.
#include "desktop/DesktopDevice.h"
#include "fuzzers/Harness.h"
#include "nimbo/NIMBOMgr.h"
#include "nimbo/NimboLocationManagerService.h"
#include "nimbo/NimboNativeCampaign.h"
#include "nimbo/NimboObbDownloader.h"
#include "nimbo/NimboRewardedAds.h"

using namespace glimmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::optional<World> world;
  fuzz::QuietLog();
  fuzz::FreshWorld(world);
  // The gate's waits run on a clock of their own, which a sleep moves on at once.
  static double now = 0;
  NimboObbDownloader::SetClock({[] { return now; }, [](double seconds) { now += seconds; }});
  WriteWholeFile(fuzz::Home() + "/streaming/nimbo_google.json", fuzz::Input(data, size).bytes);
  DesktopDevice::Install({.dataFolder = fuzz::Home(), .folders = UserFolders::Below(fuzz::Home())});
  NIMBOMgr* manager = NIMBOMgr::Instance();
  if (manager && manager->Setup(std::nullopt, std::nullopt)) {
    world->RunFrame(1.f / 60);
    if (auto* locations = manager->GetLocationManagerService()) {
      if (const auto names = locations->GetLocations()) (void)locations->Show("moreApps");
    }
    if (auto* rewarded = manager->GetRewardedAdsService()) (void)rewarded->IsAdReady();
    world->RunFrame(1.f / 60);
  }
  world.reset();
  return 0;
}
