// The studio's cross-promotion index, fetched as the billboard fetches it, with the cache names of its images and the
// update version that its time gives.
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdDownloadManager.h"
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdFadeDisplay.h"
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdIndexData.h"
#include "fuzzers/Harness.h"

using namespace glimmora;
using namespace glimmora::ZuliCommon::EmbeddedAdvertising;

// Writes the input to an index file and lets a routine on a scene object fetch it through a file
// URL, inside a world made new for each input. The callback works out the version, compares the
// time and forms two cache names for each app listed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::optional<World> world;
  fuzz::QuietLog();
  fuzz::FreshWorld(world);
  const std::string path = fuzz::Home() + "/promotion/velkin_more_apps/index.json";
  WriteWholeFile(path, fuzz::Input(data, size).bytes);
  bool ended = false;
  const auto holder = SceneObject::Create("holder")->AddComponent<ZuliAdFadeDisplay>();
  holder->StartRoutine(
      ZuliAdDownloadManager::DownloadIndexData("file://" + path, [&](const std::shared_ptr<ZuliAdIndexData>& index) {
        // Set before the null check, so that an index that is refused ends the frame loop below as
        // well; otherwise the loop stops after ten frames.
        ended = true;
        if (!index) return;
        const int version = UpdateVersionFor(index->UpdateTime);
        (void)IsNewerTime("2026-12-01 09:00:00", index->UpdateTime);
        if (!index->AppDatas) return;
        for (const auto& app : *index->AppDatas) {
          (void)ZuliAdDownloadManager::CachePath(app->ContentImage, version);
          (void)ZuliAdDownloadManager::CachePath(app->Icon, version);
        }
      }));
  for (int frame = 0; frame < 10 && !ended; ++frame) world->RunFrame(1.f / 60);
  world.reset();
  return 0;
}
