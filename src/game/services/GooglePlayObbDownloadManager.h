#pragma once

#include "game/services/IGooglePlayObbDownloader.h"
#include "game/services/OBBDownloadState.h"

namespace glimmora {

struct GooglePlayObbDownloadManager {
  // Whether the game runs on Android.
  static bool IsDownloaderAvailable();
  // The single downloader; null off Android.
  static IGooglePlayObbDownloader* GetGooglePlayObbDownloader();
};

}  // namespace glimmora
