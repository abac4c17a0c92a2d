/*
 * Gives access to the shared downloader on Android and starts its download activity through an
 * intent built over the Java bridge.
 */
#include "nimbo/BridgeObbDownloader.h"

#include "engine/core/World.h"
#include "engine/platform/Java.h"

namespace glimmora {
namespace {

constexpr int kNoAnimationFlag = 65536;

}  // namespace

BridgeObbDownloader* BridgeObbDownloader::GetGooglePlayObbDownloader() {
  return IsDownloaderAvailable() ? &Shared<BridgeObbDownloader>() : nullptr;
}

void BridgeObbDownloader::FetchOBB() { StartDownloaderActivity("org.glimmora.expansion.DownloadActivity"); }

void StartDownloaderActivity(const std::string& className) {
  const JavaRef activity = CurrentActivity();
  const JavaRef intent = NewJavaObject("android.content.Intent", activity, JavaClass(className));
  intent->Call("addFlags", kNoAnimationFlag);
  // The download activity gets the class name of the activity now running, so it knows which one
  // to return to.
  intent->Call("putExtra", "org.glimmora.expansion.RETURN_TO", NotNull(activity).ClassName());
  activity->Call("startActivity", intent);
}

}  // namespace glimmora
