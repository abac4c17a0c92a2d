#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ConcurrentEvent.h"

// What the start-up splash needs of the services above this layer. They hand it down when a world starts, with
// `ZuliGlobalSplash::SetServices`.
namespace glimmora {

// The main expansion file and its download.
class IZuliExpansionFileClient {
 public:
  struct Progress {
    std::int64_t overallTotal = 0;
    std::int64_t overallProgress = 0;
  };

  virtual ~IZuliExpansionFileClient() = default;

  // Empty when there is no such file.
  virtual std::string GetMainOBBPath() = 0;
  virtual void FetchOBB() = 0;
  // Bytes; zero before the download has begun.
  virtual Progress GetDownloadProgressInfo() = 0;
  // The downloader's state, from 0 to 19.
  virtual int GetDownloadState() = 0;
  // The player's text for a state.
  virtual std::string GetDownloadStateText(int state) = 0;
  virtual bool GetIsFinish() = 0;
  // True allows mobile data.
  virtual void OnResumeDownload(bool pIsNoWifi) = 0;
};

// The runtime permissions of the device.
class IZuliRuntimePermissions {
 public:
  using ResultHandler =
      std::function<void(const std::vector<std::string>& permissions, const std::vector<bool>& granted)>;

  virtual ~IZuliRuntimePermissions() = default;

  virtual bool CheckSelfPermission(const std::string& permission) = 0;
  virtual bool ShouldShowRequestPermissionRationale(const std::string& permission) = 0;
  // The answer comes to the result handlers, on any thread.
  virtual void RequestPermissions(const std::vector<std::string>& permissions) = 0;
  [[nodiscard]] virtual Subscription AddRequestPermissionsResultHandler(ResultHandler handler) = 0;
};

struct ZuliSplashServices {
  // The downloader, or null where there is none.
  std::function<IZuliExpansionFileClient*()> expansionFiles;
  // The permission wrapper, or null where it cannot be made.
  std::function<IZuliRuntimePermissions*()> permissions;
};

}  // namespace glimmora
