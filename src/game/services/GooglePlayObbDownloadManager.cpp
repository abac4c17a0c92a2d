/*
 * Gives access to the expansion files' paths and drives their download through a Java client.
 * FetchOBB creates the client and starts its check; until then, and again after Destory, the other
 * client calls do nothing and answer zero values. Paths come from ExpansionFiles and need no
 * client.
 */
#include "game/services/GooglePlayObbDownloadManager.h"

#include "engine/core/World.h"
#include "engine/platform/Java.h"
#include "nimbo/ExpansionFiles.h"

namespace glimmora {
namespace {

class GooglePlayObbDownloader final : public IGooglePlayObbDownloader {
 public:
  std::string GetExpansionFilePath() override { return mFiles.Folder(); }
  std::string GetMainOBBPath() override { return mFiles.Path(ExpansionFiles::Kind::Main); }
  std::string GetPatchOBBPath() override { return mFiles.Path(ExpansionFiles::Kind::Patch); }

  void FetchOBB() override {
    // An existing client is kept, so a repeated call neither replaces it nor checks again. Destory
    // has to come first for a fresh start.
    if (mDownloadClient) return;
    const JavaRef activity = CurrentActivity();
    mDownloadClient = NewJavaObject("org.glimmora.expansion.DownloadClient");
    CallClient("Check", activity);
  }

  const DownloadProgressInfo& GetDownloadProgressInfo() override {
    if (const auto info = CallClient<JavaRef>("GetProgressInfo")) {
      try {
        // The four fields are read into a temporary before the assignment, so a failure halfway
        // leaves the previous progress whole. Without a client the last known progress is returned
        // too.
        mDownloadProgressInfo = {.OverallTotal = info->Get<std::int64_t>("mOverallTotal"),
                                 .OverallProgress = info->Get<std::int64_t>("mOverallProgress"),
                                 .TimeRemaining = info->Get<std::int64_t>("mTimeRemaining"),
                                 .CurrentSpeed = info->Get<float>("mCurrentSpeed")};
      } catch (const JavaFailure& failure) {
        LogError("{}", failure.what());
      }
    }
    return mDownloadProgressInfo;
  }

  void OnAppResume() override { CallClient("onResume"); }
  void OnAppStop() override { CallClient("onStop"); }
  void OnResumeDownload(bool isNoWifi) override { CallClient("resumeDownload", isNoWifi); }
  void OnPauseDownload() override { CallClient("pauseDownload"); }
  void OnAbortDownload() override { CallClient("abortDownload"); }
  int GetDownloadState() override { return CallClient<int>("getDownloadState"); }
  bool GetIsFinish() override { return CallClient<bool>("getIsFinish"); }

  void Destory() override {
    // Has to precede the reset, since CallClient reaches nothing once the client is gone.
    OnAbortDownload();
    mDownloadClient.reset();
  }

 private:
  // Answers zero without a client, and after logging a failure.
  template <class Result = void, class... Args>
  Result CallClient(std::string_view method, const Args&... args) {
    try {
      if (mDownloadClient) return mDownloadClient->Call<Result>(method, args...);
    } catch (const JavaFailure& failure) {
      LogError("{}", failure.what());
    }
    // Also valid when Result is void, so one template serves calls with and without an answer.
    return Result();
  }

  ExpansionFiles mFiles;
  JavaRef mDownloadClient;
  DownloadProgressInfo mDownloadProgressInfo;
};

}  // namespace

bool GooglePlayObbDownloadManager::IsDownloaderAvailable() { return ExpansionFiles::AreAvailable(); }

IGooglePlayObbDownloader* GooglePlayObbDownloadManager::GetGooglePlayObbDownloader() {
  // Callers must check for null. The object is shared and not theirs to delete.
  return IsDownloaderAvailable() ? &Shared<GooglePlayObbDownloader>() : nullptr;
}

}  // namespace glimmora
