#pragma once

#include <cstdint>
#include <string>

namespace glimmora {

struct DownloadProgressInfo {
  // In bytes.
  std::int64_t OverallTotal = 0;
  std::int64_t OverallProgress = 0;
  // As the Java client reports them.
  std::int64_t TimeRemaining = 0;
  float CurrentSpeed = 0;
};

// Finds the expansion files and drives their download. Before `FetchOBB` the download's operations do nothing and its
// queries answer zero.
class IGooglePlayObbDownloader {
 public:
  virtual ~IGooglePlayObbDownloader() = default;

  // Empty while the shared storage is not mounted.
  virtual std::string GetExpansionFilePath() = 0;
  // Empty when there is no such file.
  virtual std::string GetMainOBBPath() = 0;
  virtual std::string GetPatchOBBPath() = 0;

  virtual void FetchOBB() = 0;
  virtual const DownloadProgressInfo& GetDownloadProgressInfo() = 0;
  virtual void OnAppResume() = 0;
  virtual void OnAppStop() = 0;
  // True allows a mobile network.
  virtual void OnResumeDownload(bool isNoWifi) = 0;
  virtual void OnPauseDownload() = 0;
  virtual void OnAbortDownload() = 0;
  // The number of an `OBBDownloadState`.
  virtual int GetDownloadState() = 0;
  virtual bool GetIsFinish() = 0;
  // Aborts the download and drops the client.
  virtual void Destory() = 0;
};

}  // namespace glimmora
