#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace glimmora {

class WebRequest;

// One downloadable thing, known by its address and a version for the download cache (below 0: no cache). Asking for
// its progress is what starts the download; callers poll once per frame until it reaches 1. What the download gave is
// kept until a clean-up finds nobody using it, after which the next query fetches it again.
//
// The download routines run on a host that a higher layer hands down, the dressing engine's object.
class ZuliAssetRefData : public Tracked {
 public:
  ZuliAssetRefData(std::string pUrl, int pVersion) : mUrl(std::move(pUrl)), mVersion(pVersion) {}

  // Where the downloads run; a reference with none cannot start one.
  static void SetRoutineHost(const Ref<Component>& host);
  static Ref<Component> RoutineHost();

  const std::string& Url() const { return mUrl; }
  int Version() const { return mVersion; }

  // 1 once downloaded; below 1 while the request runs, even once it is done; 0 when this query started it.
  float DownloadProgress();
  // Starts a download too, when idle and not downloaded.
  bool IsDownloaded() { return DownloadProgress() >= 1; }
  bool IsDownloading() const { return mWWW != nullptr; }
  bool IsCleaned() const { return mIsDownloaded && !mWWW; }

  // Lets go of what nobody uses. Answers true when nothing is in use any more and the reference is idle again.
  bool CleanAllUnusedDatas();

  // Whether something obtained from the download is still in use.
  virtual bool HasUsingDatas() const { return false; }

 protected:
  // Called once after a successful download. An override calls the base first.
  virtual void ObtainDatasFromWWW(const WebRequest& request);
  // Lets go of what nobody uses. An override lets go of its own first, then calls the base.
  virtual void CleanUnusedDatas() {}

 private:
  static Routine Download(Ref<ZuliAssetRefData> reference);

  std::string mUrl;
  int mVersion;
  std::shared_ptr<WebRequest> mWWW;
  RunningRoutine mDownload;
  bool mIsDownloaded = false;
  bool mToldNoHost = false;
};

}  // namespace glimmora
