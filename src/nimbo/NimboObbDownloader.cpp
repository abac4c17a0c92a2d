/*
 * Decides at start-up whether the main expansion file has to be fetched, starts the fetch, and
 * blocks the calling thread until the file shows up or the wait runs out. Download checks the
 * configuration, the bridge, the storage folder and then the file itself; a file already there
 * leads to the read-permission path instead of a fetch. The steps share one GateState with the
 * cached configuration answer, the bridge object and the clock. The scene component runs Download
 * on waking and polls for the file on later frames before it loads the next level.
 */
#include "nimbo/NimboObbDownloader.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/assets/BoundedJson.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Levels.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "nimbo/AndroidPermissionsWrapper.h"
#include "nimbo/BridgeObbDownloader.h"
#include "nimbo/NimboUtils.h"

namespace glimmora {
namespace {

constexpr char kUtilityActivity[] = "org.glimmora.expansion.PermissionActivity";

struct GateState {
  // -1 not known yet, 0 no, 1 yes.
  std::int16_t m_ShouldSplitBinaries = -1;
  BridgeObbDownloader* m_obbDownloader = nullptr;
  // A steady clock, so a change of the device's time neither stretches nor cuts short a wait.
  NimboObbDownloader::Clock clock{
      [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); },
      [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }};
};

GateState& Gate() { return Shared<GateState>(); }

BridgeObbDownloader* Downloader() {
  // A null answer is not remembered: the next call asks the bridge again.
  if (!Gate().m_obbDownloader) Gate().m_obbDownloader = BridgeObbDownloader::GetGooglePlayObbDownloader();
  return Gate().m_obbDownloader;
}

bool HasReadPermission() {
  auto* wrapper = AndroidPermissionsWrapper::Instance();
  return wrapper && wrapper->CheckSelfPermission(kReadStoragePermission);
}

}  // namespace

void NimboObbDownloader::SetClock(Clock clock) { Gate().clock = std::move(clock); }

std::optional<std::string> NimboObbDownloader::ReadNimboGoogleconfig() {
  return NimboUtils::ReadStreamingAssetsFile("nimbo_google.json");
}

bool NimboObbDownloader::ShouldSplitBinaries() {
  std::int16_t& cached = Gate().m_ShouldSplitBinaries;
  // Only 0 and 1 are final. A missing or unparsable file leaves -1, so the next call reads it
  // again, while a parsed object without the expected keys settles on 0.
  if (cached == 0 || cached == 1) return cached == 1;
  const auto text = ReadNimboGoogleconfig();
  if (!text) return false;
  const auto parsed = ParseBoundedJson(*text);
  if (!parsed || !parsed->is_object()) {
    LogError("Didn't manage to read nimbo_google.json !!");
    return false;
  }
  const auto assets = parsed->find("remoteAssets");
  if (assets == parsed->end()) {
    LogError("nimbo_google.json does not contain remoteAssets key!!");
    cached = 0;
    return false;
  }
  // A lookup by key makes sense only on an object; any other type gets the end iterator and falls
  // into the error below.
  const auto mode = assets->is_object() ? assets->find("mode") : assets->end();
  if (!assets->is_object() || mode == assets->end()) {
    LogError("nimbo_google.json remoteAssets does not contain mode key!!");
    cached = 0;
    return false;
  }
  // A mode of "OBB" is lowercased to "obb" and caches 1; "other" or the number 7 caches 0. The
  // type test comes first because get<std::string> throws on a value that is not a string.
  cached = mode->is_string() && Lowercase(mode->get<std::string>()) == "obb" ? 1 : 0;
  return cached == 1;
}

std::optional<std::string> NimboObbDownloader::GetMainOBBPath() {
  BridgeObbDownloader* downloader = Downloader();
  if (!downloader) return std::nullopt;
  const std::string path = downloader->GetMainOBBPath();
  // The bridge reports a missing file as an empty path; callers get nullopt instead.
  if (path.empty()) return std::nullopt;
  return path;
}

bool NimboObbDownloader::WaitFor(const std::function<bool()>& done, const char* line) {
  const Clock& clock = Gate().clock;
  const double start = clock.now();
  // The condition is tested before the time, so a change during the last sleep still counts. With
  // steps of 2 and a bound of 60 seconds, that makes tests at about 0, 2, ... 60 and 30 sleeps
  // before giving up.
  while (!done()) {
    if (clock.now() - start >= kMaxWaitSeconds) {
      LogWarning("NimboObbDownloader: gave up waiting after {} seconds", kMaxWaitSeconds);
      return false;
    }
    LogInfo("{}", line);
    clock.sleep(kStepSeconds);
  }
  return true;
}

bool NimboObbDownloader::Download() {
  if (!ShouldSplitBinaries()) {
    LogInfo("Wendle.Plugins.NIMBO.NimboObbDownloader.Download no configuration to download OBB !");
    return false;
  }
  LogInfo("Wendle.Plugins.NIMBO.NimboObbDownloader.Download Start");
  // Availability is tested first, so Downloader() is not asked for a bridge object where there is
  // no downloader.
  if (!BridgeObbDownloader::IsDownloaderAvailable() || !Downloader()) {
    LogInfo("Wendle.Plugins.NIMBO.NimboObbDownloader: Use GooglePlayDownloader only on Android device!");
    return false;
  }
  const std::string folder = Downloader()->GetExpansionFilePath();
  if (folder.empty()) {
    LogInfo("Wendle.Plugins.NIMBO.NimboObbDownloader: External storage is not available!");
    return false;
  }
  const auto main = GetMainOBBPath();
  // Logs just the part after the folder: "/sdcard/obb" has 11 characters, so
  // "/sdcard/obb/main.1.obb" is logged as "/main.1.obb". The min keeps substr from throwing when
  // the path is shorter than the folder.
  LogInfo("Wendle.Plugins.NIMBO.NimboObbDownloader: Main = ...{}",
          main ? main->substr(std::min(folder.size(), main->size())) : " NOT AVAILABLE");
  // False here means that nothing was downloaded, not that the file is missing. The call may still
  // block while the read permission is being asked for.
  if (main) {
    RequestReadExternalStorageIfNeeded();
    return false;
  }
  BridgeObbDownloader::FetchOBB();
  return WaitFor([] { return GetMainOBBPath().has_value(); }, "NimboObbDownloader: Waiting for obb expansion file !");
}

void NimboObbDownloader::RequestReadExternalStorageIfNeeded() {
  // A real read is tried first, so the player is not asked when the file already opens. A
  // permission already held also ends it, since asking again would change nothing.
  if (CanReadOBBFile() || HasReadPermission()) return;
  LogInfo("NimboObbDownloader: Need READ_EXTERNAL_STORAGE persmission for reading OBB, requesting  !");
  RequestReadExternalStoragePermission();
}

bool NimboObbDownloader::CanReadOBBFile() {
  const auto path = GetMainOBBPath();
  if (!path) {
    LogInfo("NimboObbDownloader: didn't find OBB file !");
    return false;
  }
  bool readable = false;
  std::ifstream stream(*path, std::ios::binary);
  if (!stream.is_open()) {
    LogInfo("NimboObbDownloader: failed to open OBB as stream, got exception ! {}", *path);
  } else {
    char byte = 0;
    // An empty file sets eof on the first read and counts as readable; only a read that fails
    // without reaching the end does not.
    readable = static_cast<bool>(stream.read(&byte, 1)) || stream.eof();
    if (!readable) LogInfo("NimboObbDownloader: opened OBB as stream, but cannot read it !");
  }
  LogInfo("NimboObbDownloader: Is OBB file can be read:{}", readable ? "True" : "False");
  return readable;
}

void NimboObbDownloader::RequestReadExternalStoragePermission() {
  // The request gives no result back, so the outcome is found by polling. The first wait's result
  // is ignored and the file is tried regardless; if that fails a second wait follows, so the two
  // together can hold the thread for about two minutes.
  RequestReadExternalStoragePermissionInNewActivity(kUtilityActivity);
  WaitFor(HasReadPermission, "NimboObbDownloader: Waiting for android.permission.READ_EXTERNAL_STORAGE permission !");
  if (CanReadOBBFile()) {
    LogInfo("NimboObbDownloader: Obb File can be read !");
    return;
  }
  LogInfo("NimboObbDownloader: Obb File CANNOT be read !");
  WaitFor(CanReadOBBFile, "NimboObbDownloader: Waiting for permission to read OBB file !");
}

void NimboObbDownloader::RequestReadExternalStoragePermissionInNewActivity(const std::string& package) {
  const JavaRef player = NimboUtils::VelkinPlayerJavaClass();
  if (!player) return LogError("NimboObbDownloader: activity class is null !");
  const JavaRef activity = NimboUtils::CurrentActivity();
  if (!activity) return LogError("NimboObbDownloader: activity is null !");
  try {
    StartDownloaderActivity(package);
  } catch (const JavaFailure& failure) {
    LogError(
        "NimboObbDownloader: Exception occurred while attempting to start DownloaderActivity - is the "
        "AndroidManifest.xml incorrect?\n{}",
        failure.what());
  }
}

bool NimboObbDownloader::WasPermissionGranted(const std::string& permission,
                                              const std::vector<std::string>& permissions,
                                              const std::vector<bool>& isGranted) {
  // The namespace is needed: the bare name would find this member first and call itself without
  // end.
  return glimmora::WasPermissionGranted(permission, permissions, isGranted);
}

void NimboDownloadObbOnFirstScene::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("ShouldMoveToSecondScene", ShouldMoveToSecondScene);
}

void NimboDownloadObbOnFirstScene::OnWake() {
  // False covers no split configuration, no downloader, no storage, a file already present and a
  // timeout, and in each case the scene moves on at once. After true, OnFrame finds the path and
  // makes the move.
  if (!NimboObbDownloader::Download() && ShouldMoveToSecondScene) MoveOn();
}

void NimboDownloadObbOnFirstScene::OnFrame() {
  if (ShouldMoveToSecondScene && NimboObbDownloader::GetMainOBBPath()) MoveOn();
}

void NimboDownloadObbOnFirstScene::MoveOn() {
  // OnWake and OnFrame can both get here, and OnFrame calls again on later frames while the path
  // is there. Without the flag the level would be loaded repeatedly.
  if (mMoved) return;
  mMoved = true;
  // It stands in for the first level, the splash; the game goes on with the level after that.
  LoadLevel(1);
}

}  // namespace glimmora
