/*
 * Shows the splash picture while the game's expansion file is made ready, then loads the game
 * level. `OnStart` starts `ShowSplash`, which starts `DownLoadObb` and waits for
 * `mExpansionReady`. That routine gets the storage permission where it is needed, then polls the
 * downloader. The permission routines hand their results back through members,
 * `mPermissionGranted` for a request and `clickOne` for an alert, so only one of each may run at a
 * time. The services must be set before these routines look them up.
 */
#include "ZuliCommon/SceneManagement/ZuliGlobalSplash.h"

#include <array>
#include <cmath>

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "engine/assets/Fields.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/assets/Levels.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Java.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;
using ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings;

namespace {

constexpr int kGameLevel = 1;
constexpr float kSettleSeconds = 1;
constexpr float kPollSeconds = 0.2f;
// Off Android an answer comes after this long, either way with even odds.
constexpr float kSimulatedAnswerSeconds = 1;
constexpr int kFirstStoragePromptApi = 23;
constexpr int kLastStoragePromptApi = 24;
// The downloader's states that wait for Wi-Fi or for leave to use mobile data.
constexpr int kFirstPausedForNetworkState = 8;
constexpr int kLastPausedForNetworkState = 11;
constexpr char kStorageRationale[] =
    "Glimmora requires access to external storage in order to install and save game data, such as progress and "
    "preferences.";

struct SplashState {
  ZuliSplashServices services;
};

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

// Answers 0 when the version class is not found or cannot be read. That lies below the range that
// prompts for storage, so the download then starts without asking.
int ApiLevel() {
  try {
    const JavaRef version = FindJavaClass("android.os.Build$VERSION");
    return version ? version->Get<int>("SDK_INT") : 0;
  } catch (const JavaFailure& failure) {
    LogWarning("ZuliGlobalSplash->DownLoadObb: no API level: {}", failure.what());
    return 0;
  }
}

}  // namespace

void ZuliGlobalSplash::SetServices(ZuliSplashServices services) {
  Shared<SplashState>().services = std::move(services);
}

// Reading and writing storage share the value 2, so a refusal of one is remembered for both. An
// unlisted permission gives 0, which ends a request ungranted.
int ZuliGlobalSplash::PermissionFlagOf(const std::string& permission) {
  static const std::map<std::string, int, std::less<>> kFlags{{"android.permission.CAMERA", 1},
                                                              {"android.permission.READ_EXTERNAL_STORAGE", 2},
                                                              {"android.permission.WRITE_EXTERNAL_STORAGE", 2}};
  const auto found = kFlags.find(permission);
  return found == kFlags.end() ? 0 : found->second;
}

// Steps are of 1000, not 1024: 1234567 shrinks to 1.234567 and shows as "1MB", and 2500 shows as
// "2KB". The unit is chosen before rounding, so 999999 shows as "1000KB". Sizes past the last unit
// stay in PB.
std::string ZuliGlobalSplash::HumanReadableFilesize(double size) {
  static constexpr std::array<const char*, 6> kUnits{"B", "KB", "MB", "GB", "TB", "PB"};
  constexpr double kStep = 1000;
  size_t unit = 0;
  while (size >= kStep && unit + 1 < kUnits.size()) {
    size /= kStep;
    ++unit;
  }
  // The default rounding takes halves to the even neighbour.
  return fmt::format("{}{}", static_cast<long long>(std::nearbyint(size)), kUnits[unit]);
}

void ZuliGlobalSplash::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("bgResourceName", bgResourceName);
  fields.Add("m_ProcressText", m_ProcressText);
  fields.Add("m_SeverState", m_SeverState);
}

void ZuliGlobalSplash::OnStart() {
  BuildBackground();
  StartRoutine(ShowSplash());
}

void ZuliGlobalSplash::OnFrame() {
  if (IsAndroid() && Shared<Input>().BackReleased()) QuitApplication();
}

void ZuliGlobalSplash::OnDestroy() {
  if (!mBgUiTexture) return;
  const auto texture = mBgUiTexture->MainTexture();
  // The widget lets go of the texture before it is unloaded, so it is not left drawing one that is
  // gone.
  mBgUiTexture->SetMainTexture(nullptr);
  if (texture) Resources().Unload(texture.get());
}

void ZuliGlobalSplash::BuildBackground() {
  mBgUiTexture = GetComponentInChildren<TextureWidget>();
  if (!mBgUiTexture) return;
  const float width = static_cast<float>(ScreenWidth());
  const float height = static_cast<float>(ScreenHeight());
  mBgUiTexture->SetSize({width, height});
  mBgUiTexture->Trans().SetLocalScale(kOne);
  const auto texture = ZuliPlatformSpecialSettings::LoadResourceMatchDevice<Texture>(bgResourceName);
  if (!texture) return;
  mBgUiTexture->SetMainTexture(texture);
  const float textureAspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
  mBgUiTexture->SetUvRect(ZuliGlobalDefs::CenterCropRect(width / height, textureAspect));
}

void ZuliGlobalSplash::SetText(const Ref<Label>& label, const std::string& text) const {
  if (label) label->SetText(text);
}

// When `DownLoadObb` gives up for want of a downloader, the flag stays false and the splash stays
// up with its message.
Routine ZuliGlobalSplash::ShowSplash() {
  mExpansionReady = false;
  PrepareNativeDialogs();
  StartRoutine(DownLoadObb());
  while (!mExpansionReady) co_await EndOfFrame();
  LoadLevel(kGameLevel);
}

Routine ZuliGlobalSplash::DownLoadObb() {
  const int api = ApiLevel();
  if (api >= kFirstStoragePromptApi && api <= kLastStoragePromptApi) {
    // Asks until the permission is granted. Each refusal is stored, so the next round explains
    // itself first or points to the settings.
    do {
      Routine asking = RequestPremission(kWriteStoragePermission, kStorageRationale);
      co_await asking;
    } while (!mPermissionGranted);
  }
  const auto& services = Shared<SplashState>().services;
  IZuliExpansionFileClient* downloader = services.expansionFiles ? services.expansionFiles() : nullptr;
  if (!downloader) {
    SetText(m_ProcressText, "Connecting server failed...");
    co_return;
  }
  SetText(m_SeverState, downloader->GetDownloadStateText(downloader->GetDownloadState()));
  SetText(m_ProcressText, "Checking assets...");
  // A path that is already known skips the download and leaves only the settling wait.
  if (downloader->GetMainOBBPath().empty()) {
    downloader->FetchOBB();
    for (;;) {
      const auto progress = downloader->GetDownloadProgressInfo();
      const int state = downloader->GetDownloadState();
      // The state follows the download, so that a failure says why the splash stays.
      SetText(m_SeverState, downloader->GetDownloadStateText(state));
      bool complete = false;
      // Completion is looked at only once both numbers are above zero, and then needs the file's
      // path as well as the finish flag.
      if (progress.overallTotal > 0 && progress.overallProgress > 0) {
        SetText(m_ProcressText, fmt::format("Downloading assets : {} / {}",
                                            HumanReadableFilesize(static_cast<double>(progress.overallProgress)),
                                            HumanReadableFilesize(static_cast<double>(progress.overallTotal))));
        complete = !downloader->GetMainOBBPath().empty() && downloader->GetIsFinish();
      }
      if (complete) break;
      // The resume is repeated at each poll for as long as the state stays between 8 and 11.
      if (state >= kFirstPausedForNetworkState && state <= kLastPausedForNetworkState) {
        downloader->OnResumeDownload(true);
      }
      co_await Seconds(kPollSeconds);
    }
    SetText(m_ProcressText, "Extracting files...");
  }
  co_await Seconds(kSettleSeconds);
  mExpansionReady = true;
}

Routine ZuliGlobalSplash::RequestPremission(std::string pPermission, std::string pRequestRationale) {
  // Cleared first, so that an early return counts as refused unless it sets the flag itself.
  mPermissionGranted = false;
  LogWarning("RequestPremission: [{}] {}", pPermission, pRequestRationale);
  const int flag = PermissionFlagOf(pPermission);
  if (flag == 0) co_return;
  const auto& services = Shared<SplashState>().services;
  IZuliRuntimePermissions* wrapper = services.permissions ? services.permissions() : nullptr;
  // Without the wrapper nothing can be asked, and asking for ever would keep the player out of the game.
  if (!wrapper && IsAndroid()) LogError("RequestPremission: no permission wrapper; going on without asking");
  // Off Android a missing wrapper falls through to the simulated alert and answer.
  if ((!wrapper && IsAndroid()) || (wrapper && wrapper->CheckSelfPermission(pPermission))) {
    mPermissionGranted = true;
    co_return;
  }
  // Three cases follow. When the system wants a rationale, the player reads it and is then asked.
  // When no refusal is stored, the player is asked at once. When one is stored and the system
  // wants no rationale, the alert offers the settings instead, and declining it quits.
  bool mayAsk = true;
  bool showRationale = true;
  if (wrapper && wrapper->ShouldShowRequestPermissionRationale(pPermission)) {
    LogInfo("RequestPremission: ShouldShowRequestPermissionRationale -> true");
  } else if ((Store().GetInt(kPermissionRequestFlagKey) & flag) == 0) {
    showRationale = false;
  } else {
    LogInfo("RequestPremission: already request");
    mayAsk = false;
  }
  if (showRationale) {
    LogInfo("RequestPremission: show request rationale");
    if (mayAsk) {
      Routine alert = ShowAlert("Message", pRequestRationale, "OK", "");
      co_await alert;
    } else {
      Routine alert = ShowAlert("Message", pRequestRationale, "Settings", "Cancel");
      co_await alert;
    }
    if (!mayAsk && !clickOne) {
      QuitApplication();
      co_return;
    }
    if (!mayAsk) {
      LogInfo("RequestPremission: OpenAppSettings start");
      OpenAppSettings();
      // `startActivity` does not wait for the settings screen, so two frames pass before the
      // routine goes on.
      co_await EndOfFrame();
      co_await EndOfFrame();
      LogInfo("RequestPremission: OpenAppSettings end");
    }
  }
  // The request is made even after a visit to the settings, and its answer alone decides whether
  // the permission counts as granted.
  Routine answer = AwaitPermissionAnswer(pPermission);
  co_await answer;
  if (!mPermissionGranted) {
    // Only a refusal is stored. The bit is added to those already there: with 1 stored and a flag
    // of 2, 3 is written.
    Store().SetInt(kPermissionRequestFlagKey, Store().GetInt(kPermissionRequestFlagKey) | flag);
    Store().Flush();
  }
  LogInfo("RequestPremission: request end -> granted: {}", TrueOrFalse(mPermissionGranted));
}

Routine ZuliGlobalSplash::AwaitPermissionAnswer(std::string permission) {
  LogInfo("RequestPremission: request start");
  if (!IsAndroid()) {
    co_await Seconds(kSimulatedAnswerSeconds);
    mPermissionGranted = RandomFloat() < 0.5f;
    co_return;
  }
  const auto& services = Shared<SplashState>().services;
  IZuliRuntimePermissions* wrapper = services.permissions ? services.permissions() : nullptr;
  if (!wrapper) co_return;
  // The answer comes on the Java side's thread.
  const auto answer = std::make_shared<PermissionAnswer>();
  // The handler owns its share of the answer and a copy of the name and touches no member, so it
  // does not depend on the component being alive. It is added before the request goes out, so that
  // a quick answer is not missed.
  const Subscription listening = wrapper->AddRequestPermissionsResultHandler(
      [answer, permission](const std::vector<std::string>& names, const std::vector<bool>& granted) {
        const std::scoped_lock locked(answer->lock);
        for (size_t i = 0; i < names.size(); ++i) {
          // A name without a result of its own counts as refused.
          const bool flag = i < granted.size() && granted[i];
          LogInfo("RequestPremission: [{}]<->[{}]: {}", names[i], permission, TrueOrFalse(flag));
          if (names[i] == permission) {
            answer->granted = flag;
            break;
          }
        }
        // Any result ends the wait, even one that does not name the permission; `granted` then
        // keeps the value it had.
        answer->processing = false;
      });
  wrapper->RequestPermissions({permission});
  for (;;) {
    {
      // The inner block gives up the lock before the wait for the next frame; held across it, the
      // lock would keep the handler from delivering its answer.
      const std::scoped_lock locked(answer->lock);
      if (!answer->processing) {
        mPermissionGranted = answer->granted;
        break;
      }
    }
    co_await EndOfFrame();
  }
}

// Leaves its result in `clickOne`: true for the button labelled `pButtonOne`, false for the other
// one or a cancelled alert. Buttons are told apart by their label, so the two must differ.
// `processing` is set before the alert opens, so that an early click is not overwritten.
Routine ZuliGlobalSplash::ShowAlert(std::string pTitle, std::string pMessage, std::string pButtonOne,
                                    std::string pButtonTwo) {
  clickOne = false;
  processing = true;
  if (!IsAndroid()) {
    co_await Seconds(kSimulatedAnswerSeconds);
    clickOne = RandomFloat() < 0.5f;
    processing = false;
    co_return;
  }
  NativeDialogs& dialogs = CurrentDevice().Dialogs();
  dialogs.onAlertButtonClicked.Add(this, [this, pButtonOne](const std::string& button) {
    clickOne = button == pButtonOne;
    processing = false;
  });
  dialogs.onAlertCancelled.Add(this, [this] {
    clickOne = false;
    processing = false;
  });
  dialogs.ShowAlert(pTitle, pMessage, pButtonOne, pButtonTwo);
  while (processing) co_await NextFrame();
  // Both handlers come off again, so that a later alert is not also judged against this one's
  // label.
  dialogs.onAlertButtonClicked.Remove(this);
  dialogs.onAlertCancelled.Remove(this);
}

// Opens the system's details page for this app, which it names by a URI made of "package:" and the
// package name. A Java failure is only logged, so the caller goes on to its request either way.
void ZuliGlobalSplash::OpenAppSettings() {
  try {
    JavaObject& activity = NotNull(CurrentActivity());
    const auto packageName = activity.Call<std::string>("getPackageName");
    const auto uri = JavaClass("android.net.Uri")->Call<JavaRef>("parse", "package:" + packageName);
    const auto action = JavaClass("android.provider.Settings")->Get<std::string>("ACTION_APPLICATION_DETAILS_SETTINGS");
    const auto intent = NewJavaObject("android.content.Intent", action, uri);
    activity.Call("startActivity", intent);
  } catch (const JavaFailure& failure) {
    LogError("ZuliGlobalSplash->OpenAppSettings: {}", failure.what());
  }
}

}  // namespace glimmora
