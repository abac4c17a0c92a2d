/*
 * Passes the app's life-cycle events to a platform variant, but only once the native SDK has
 * started; earlier events are dropped. On Android they become Java calls, on iOS they do nothing,
 * and the editor variant imitates the SDK with a clock and a few flags. In the editor, resuming
 * compares the time away with two limits. The ready message there needs both the app and the
 * splash to be done, and a timeout can stand in for the app.
 */
#include "nimbo/NimboAppLifeCycleManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/BoundedJson.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "nimbo/NimboEventSystem.h"
#include "nimbo/NimboUtils.h"
#include "nimbo/NimboVariants.h"

namespace glimmora {
namespace {

// Looks up the Java manager anew on each call. Only OnResume catches JavaFailure; from the other
// methods it would travel to the caller.
class AndroidNimboAppLifeCycleManager final : public INimboAppLifeCycleManager {
 public:
  explicit AndroidNimboAppLifeCycleManager(INimboServiceManager& sm)
      : _androidLifeCycleManager(&sm, "getAppLifeCycleMgr") {}

  bool Setup() override { return true; }
  void nimboStartedEvent() override { _androidLifeCycleManager.Get(); }
  AppLifeCycleResumeState OnResume() override {
    const JavaRef object = _androidLifeCycleManager.Get();
    if (!object) {
      // A missing object counts as a plain resume, so the game carries on and neither opens a new
      // session nor restarts.
      LogError("AndroidNimboAppLifeCycleManager::OnResume null !");
      return AppLifeCycleResumeState::ALCRS_RESUME;
    }
    try {
      // Java returns an enum object, and its ordinal is cast straight to the C++ enum, so both
      // enums must keep the same order. Ordinal 2, for example, becomes ALCRS_NEW_SESSION.
      const int ordinal = NotNull(object->Call<JavaRef>("onResume")).Call<int>("ordinal");
      // ALCRS_RESTART_APP has to stay the last value for this range check to hold. An ordinal of 4
      // throws and is caught just below, so it ends as a plain resume like a failed Java call.
      if (ordinal < 0 || ordinal > static_cast<int>(AppLifeCycleResumeState::ALCRS_RESTART_APP)) {
        throw JavaFailure("no resume state has the ordinal " + std::to_string(ordinal));
      }
      return static_cast<AppLifeCycleResumeState>(ordinal);
    } catch (const JavaFailure& failure) {
      LogError("On Resume exception {}", failure.what());
      return AppLifeCycleResumeState::ALCRS_RESUME;
    }
  }
  void OnPaused() override { CallIfThere("onPaused"); }
  void OnStart() override { CallIfThere("onStart"); }
  void OnStop() override { CallIfThere("onStop"); }
  void OnDestroy() override { CallIfThere("onDestroy"); }
  void SetConfigParams(std::int64_t sessionTime, std::int64_t restartTime, std::int64_t nimboReadyTimeout) override {
    if (const JavaRef object = _androidLifeCycleManager.Get()) {
      object->Call("setConfigParams", sessionTime, restartTime, nimboReadyTimeout);
    }
  }
  INimboAppLifeCycleManager* GetImplementation() override { return this; }
  bool OnBackPressed() override {
    const JavaRef object = _androidLifeCycleManager.Get();
    // False also when the object is missing.
    return object && object->Call<bool>("onBackPressed");
  }
  void AppIsReady() override {
    const JavaRef object = _androidLifeCycleManager.Get();
    if (!object) {
      LogWarning("Not calling android appIsReady !");
      return;
    }
    object->Call("appIsReady");
  }

 private:
  // Says nothing when the object is missing, unlike OnResume and AppIsReady.
  void CallIfThere(const char* method) {
    if (const JavaRef object = _androidLifeCycleManager.Get()) object->Call(method);
  }

  JavaFeature _androidLifeCycleManager;
};

// The iOS library is not part of this build.
class IphoneNimboAppLifeCycleManager final : public INimboAppLifeCycleManager {
 public:
  explicit IphoneNimboAppLifeCycleManager(INimboServiceManager& /*sm*/) {}

  bool Setup() override { return true; }
  void nimboStartedEvent() override {}
  AppLifeCycleResumeState OnResume() override { return AppLifeCycleResumeState::ALCRS_NONE; }
  void OnPaused() override {}
  void SetConfigParams(std::int64_t, std::int64_t, std::int64_t) override {}
  INimboAppLifeCycleManager* GetImplementation() override { return this; }
  bool OnBackPressed() override { return false; }
  void AppIsReady() override {}
  void OnStop() override {}
  void OnStart() override {}
  void OnDestroy() override {}
};

// Sends the ready message after a time, unless it went out before.
Routine ReadyAfter(float seconds, std::function<void()> send) {
  // Seconds and send are taken by value so that the coroutine keeps its own copies; references
  // could dangle by the time it wakes.
  co_await Seconds(seconds);
  send();
}

}  // namespace

// The manager is kept by reference and asked on later calls, so it must outlive this object.
NimboAppLifeCycleManager::NimboAppLifeCycleManager(INimboServiceManager& sm)
    : _impl(MakeVariant<INimboAppLifeCycleManager, AndroidNimboAppLifeCycleManager, IphoneNimboAppLifeCycleManager,
                        VelkinEditorNimboAppLifeCycleManager>(sm,
                                                              "Platform not supported for NimboAppLifeCycleManager.")),
      _sm(sm) {}

NimboAppLifeCycleManager::~NimboAppLifeCycleManager() = default;

// Events that come before the start are not stored. A SetConfigParams made too early, for
// instance, has to be made again by the caller.
template <class Call>
void NimboAppLifeCycleManager::Pass(Call call) {
  if (_sm.NativeNimboStarted()) call(*_impl);
}

AppLifeCycleResumeState NimboAppLifeCycleManager::OnResume() {
  // Cannot use Pass, as a value has to come back; ALCRS_NONE stands for an SDK that has not
  // started.
  return _sm.NativeNimboStarted() ? _impl->OnResume() : AppLifeCycleResumeState::ALCRS_NONE;
}

bool NimboAppLifeCycleManager::OnBackPressed() { return _sm.NativeNimboStarted() && _impl->OnBackPressed(); }

void NimboAppLifeCycleManager::OnPaused() {
  Pass([](auto& impl) { impl.OnPaused(); });
}
void NimboAppLifeCycleManager::SetConfigParams(std::int64_t sessionTime, std::int64_t restartTime,
                                               std::int64_t nimboReadyTimeout) {
  // Capturing by reference is fine because Pass runs the lambda before it returns.
  Pass([&](auto& impl) { impl.SetConfigParams(sessionTime, restartTime, nimboReadyTimeout); });
}
void NimboAppLifeCycleManager::AppIsReady() {
  Pass([](auto& impl) { impl.AppIsReady(); });
}
void NimboAppLifeCycleManager::OnStop() {
  Pass([](auto& impl) { impl.OnStop(); });
}
void NimboAppLifeCycleManager::OnStart() {
  Pass([](auto& impl) { impl.OnStart(); });
}
void NimboAppLifeCycleManager::OnDestroy() {
  Pass([](auto& impl) { impl.OnDestroy(); });
}
void NimboAppLifeCycleManager::DidFinishLaunchingWithOptions() {
  // The Android and iOS variants do not override this or the application callbacks below, so there
  // the interface's own versions run.
  Pass([](auto& impl) { impl.DidFinishLaunchingWithOptions(); });
}
void NimboAppLifeCycleManager::ApplicationDidEnterBackground() {
  Pass([](auto& impl) { impl.ApplicationDidEnterBackground(); });
}
void NimboAppLifeCycleManager::ApplicationWillEnterForeground() {
  Pass([](auto& impl) { impl.ApplicationWillEnterForeground(); });
}
void NimboAppLifeCycleManager::ApplicationDidFinishLaunching() {
  Pass([](auto& impl) { impl.ApplicationDidFinishLaunching(); });
}
void NimboAppLifeCycleManager::WillFinishLaunchingWithOptions() {
  Pass([](auto& impl) { impl.WillFinishLaunchingWithOptions(); });
}
void NimboAppLifeCycleManager::ApplicationDidBecomeActive() {
  Pass([](auto& impl) { impl.ApplicationDidBecomeActive(); });
}
void NimboAppLifeCycleManager::ApplicationWillResignActive() {
  Pass([](auto& impl) { impl.ApplicationWillResignActive(); });
}

AppLifeCycleResumeState NimboAppLifeCycleManager::GetResumeStateFromString(std::string_view text) {
  // The match yields a position in this list, which is cast to the enum, so the names must stay in
  // enum order. "ALCRS_NEW_SESSION" is at position 2.
  const auto found =
      NimboUtils::MatchEnumName({"ALCRS_NONE", "ALCRS_RESUME", "ALCRS_NEW_SESSION", "ALCRS_RESTART_APP"}, text);
  if (found) return static_cast<AppLifeCycleResumeState>(*found);
  LogError("Didn't match android AppLifeCycleResumeState value of {}", text);
  return AppLifeCycleResumeState::ALCRS_RESUME;
}

// Starting the clock here gives a resume without an earlier pause a time to count from.
VelkinEditorNimboAppLifeCycleManager::VelkinEditorNimboAppLifeCycleManager(INimboServiceManager& sm)
    : _pausedTime(TimeSinceStart()), _sm(sm) {}

AppLifeCycleResumeState VelkinEditorNimboAppLifeCycleManager::OnResume() {
  AppLifeCycleResumeState state = _nextState;
  const float away = TimeSinceStart() - _pausedTime;
  // The second test overrides the first, so kRestartSeconds must be the larger limit, or
  // ALCRS_NEW_SESSION could never be returned. With limits of 10 and 20, 15 seconds away would
  // give a new session and 25 a restart.
  if (away >= kNewSessionSeconds) state = AppLifeCycleResumeState::ALCRS_NEW_SESSION;
  if (away >= kRestartSeconds) state = AppLifeCycleResumeState::ALCRS_RESTART_APP;
  // The stored state serves for one resume only; later short absences give ALCRS_RESUME.
  _nextState = AppLifeCycleResumeState::ALCRS_RESUME;
  return state;
}

void VelkinEditorNimboAppLifeCycleManager::OnPaused() { _pausedTime = TimeSinceStart(); }

void VelkinEditorNimboAppLifeCycleManager::AppIsReady() {
  // The app and the splash may finish in either order: each sets its own flag and then tries to
  // send.
  _appIsReady = true;
  SendReadyMessage();
}

void VelkinEditorNimboAppLifeCycleManager::SplashIsDone() {
  _splashIsDone = true;
  SendReadyMessage();
}

void VelkinEditorNimboAppLifeCycleManager::SetConfigParams(std::int64_t /*sessionTime*/, std::int64_t /*restartTime*/,
                                                           std::int64_t nimboReadyTimeout) {
  const auto hub = FindObject(NimboEventSystem::kObjectName);
  const auto component = hub ? hub->GetComponent<NimboEventSystem>() : nullptr;
  // The timer runs as a coroutine on the event hub, so without the hub or its component no timeout
  // is started.
  if (!component) return;
  _callAppIsReadyForTimeOut = true;
  // The timeout goes to Seconds unchanged, so 5 waits five seconds.
  component->ExecCoroutine(ReadyAfter(static_cast<float>(nimboReadyTimeout), [this] {
    // SendReadyMessage lowers this flag once the message goes out, which makes a late timer do
    // nothing. Otherwise the timer acts as if the app had reported ready, but an enabled splash
    // still has to finish.
    if (!_callAppIsReadyForTimeOut) return;
    _appIsReady = true;
    SendReadyMessage();
  }));
}

// Anything missing or of the wrong type means that there is no splash to wait for. The setting
// must be a text: "Yes" enables it, while a JSON true does not.
bool VelkinEditorNimboAppLifeCycleManager::SplashServiceEnabled() {
  if (!_sm.GetSplashService()) return false;
  const auto config = ParseBoundedJson(_sm.ConfigJson().value_or(""));
  if (!config || !config->is_object() || !config->contains("splash")) return false;
  const nlohmann::json& splash = (*config)["splash"];
  if (!splash.is_object() || !splash.contains("enabled") || !splash["enabled"].is_string()) return false;
  return Lowercase(splash["enabled"].get<std::string>()) == "yes";
}

void VelkinEditorNimboAppLifeCycleManager::SendReadyMessage() {
  // The splash matters only if enabled: with the app ready and the splash off the message goes out
  // at once, and with it on it waits for SplashIsDone.
  if (!_appIsReady || !(_splashIsDone || !SplashServiceEnabled())) return;
  const auto hub = FindObject(NimboEventSystem::kObjectName);
  // Returning before the flag is lowered lets a pending timer try again when the hub was not
  // found.
  if (!hub) return;
  // Lowered before Send, so the timeout is already off when the receiver runs.
  _callAppIsReadyForTimeOut = false;
  hub->Send("OnNIMBOReady", "");
}

}  // namespace glimmora
