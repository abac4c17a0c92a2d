/*
 * Runs one download by polling. A progress query creates the request and starts a routine on the
 * shared host; the routine waits, lets the overrides take their results and clears the request.
 * Cleaning up resets the downloaded flag, so that the next query starts afresh.
 */
#include "ZuliCommon/GlobalCommon/ZuliAssetRefData.h"

#include <algorithm>
#include <utility>

#include "engine/assets/WebRequest.h"
#include "engine/core/World.h"

namespace glimmora {
namespace {

// Keeps IsDownloaded, which tests for 1, false until the results are taken: a finished request
// reporting 1 is answered as 0.99.
constexpr float kMostProgressWhileRunning = 0.99f;

struct HostState {
  Ref<Component> host;
};

}  // namespace

void ZuliAssetRefData::SetRoutineHost(const Ref<Component>& host) { Shared<HostState>().host = host; }

Ref<Component> ZuliAssetRefData::RoutineHost() { return Shared<HostState>().host; }

float ZuliAssetRefData::DownloadProgress() {
  if (mIsDownloaded) return 1;
  // A download whose host went away is started again.
  if (mWWW && !mDownload.IsRunning()) mWWW = nullptr;
  if (mWWW) return std::clamp(mWWW->Progress(), 0.f, kMostProgressWhileRunning);
  const auto host = RoutineHost();
  if (!host) {
    // Callers poll every frame, so the error is logged once per reference.
    if (!std::exchange(mToldNoHost, true)) LogError("ZuliAssetRefData->DownloadProgress: no host for {}", mUrl);
    return 0;
  }
  // The request must be set before the routine starts, since the routine takes its copy from the
  // reference.
  mWWW = mVersion < 0 ? WebRequest::Get(mUrl) : WebRequest::GetCached(mUrl, mVersion);
  mDownload = host->StartRoutine(Download(this));
  return 0;
}

bool ZuliAssetRefData::CleanAllUnusedDatas() {
  if (!mIsDownloaded || mWWW) return false;
  CleanUnusedDatas();
  if (HasUsingDatas()) return false;
  mIsDownloaded = false;
  return true;
}

void ZuliAssetRefData::ObtainDatasFromWWW(const WebRequest& /*request*/) { mIsDownloaded = true; }

Routine ZuliAssetRefData::Download(Ref<ZuliAssetRefData> reference) {
  // An own copy keeps the request alive through the wait, even if the reference goes away
  // meanwhile.
  const std::shared_ptr<WebRequest> request = reference->mWWW;
  Routine finished = request->Finished();
  co_await finished;
  if (!reference) co_return;
  if (request->Failed()) {
    LogWarning("WWW download: url[{}] ver[{}]: err[{}].", reference->mUrl, reference->mVersion, request->Error());
  } else {
    reference->ObtainDatasFromWWW(*request);
  }
  // Cleared after a failure too; the downloaded flag is then still off, so the next query tries
  // again.
  reference->mWWW = nullptr;
}

}  // namespace glimmora
