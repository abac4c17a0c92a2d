#pragma once

#include "nimbo/ExpansionFiles.h"

namespace glimmora {

// The bridge's own, smaller expansion-file client, which leaves the download to an activity.
// A path is empty when there is none.
class BridgeObbDownloader {
 public:
  static bool IsDownloaderAvailable() { return ExpansionFiles::AreAvailable(); }
  // Null off Android.
  static BridgeObbDownloader* GetGooglePlayObbDownloader();

  std::string GetExpansionFilePath() { return mFiles.Folder(); }
  std::string GetMainOBBPath() { return mFiles.Path(ExpansionFiles::Kind::Main); }
  std::string GetPatchOBBPath() { return mFiles.Path(ExpansionFiles::Kind::Patch); }
  std::string GetMainOBBFileName() { return mFiles.FileName(ExpansionFiles::Kind::Main); }
  std::string GetPatchOBBFileName() { return mFiles.FileName(ExpansionFiles::Kind::Patch); }
  // Starts the download activity, each time anew.
  static void FetchOBB();

 private:
  ExpansionFiles mFiles;
};

// Starts one of the downloader's activities, which returns to the game's when it is done.
void StartDownloaderActivity(const std::string& className);

}  // namespace glimmora
