/*
 * Adapts the game's expansion-file downloader to the client interface of the start-up splash and
 * bundles it with the permission wrapper.
 */
#include "game/services/SplashServices.h"

#include "engine/core/World.h"
#include "game/services/GooglePlayObbDownloadManager.h"
#include "nimbo/SplashPermissions.h"

namespace glimmora {
namespace {

class SplashExpansionFiles final : public IZuliExpansionFileClient {
 public:
  std::string GetMainOBBPath() override { return Downloader().GetMainOBBPath(); }
  void FetchOBB() override { Downloader().FetchOBB(); }
  // Copies the two byte counts only; the remaining time and the speed are not passed on.
  Progress GetDownloadProgressInfo() override {
    const DownloadProgressInfo& info = Downloader().GetDownloadProgressInfo();
    return {.overallTotal = info.OverallTotal, .overallProgress = info.OverallProgress};
  }
  int GetDownloadState() override { return Downloader().GetDownloadState(); }
  std::string GetDownloadStateText(int state) override {
    return std::string(OBBDownloadStateExcention::GetOBBDownloadStateStr(state));
  }
  bool GetIsFinish() override { return Downloader().GetIsFinish(); }
  void OnResumeDownload(bool pIsNoWifi) override { Downloader().OnResumeDownload(pIsNoWifi); }

 private:
  // Only handed out where there is one.
  static IGooglePlayObbDownloader& Downloader() { return *GooglePlayObbDownloadManager::GetGooglePlayObbDownloader(); }
};

// This null check is what lets `Downloader()` dereference without one: off Android the splash gets
// no client at all, so none of the forwarding methods can run.
IZuliExpansionFileClient* SplashExpansionClient() {
  return GooglePlayObbDownloadManager::GetGooglePlayObbDownloader() ? &Shared<SplashExpansionFiles>() : nullptr;
}

}  // namespace

// Hands over the functions themselves, so the downloader is looked up when the splash asks for its
// client, not here.
ZuliSplashServices GameSplashServices() {
  return {.expansionFiles = SplashExpansionClient, .permissions = SplashPermissions};
}

}  // namespace glimmora
