/*
 * Receives the SDK's messages by name and turns them into events for the game or into calls on the
 * manager's services. Calls from native threads enter through the NimboEventCallbackFromNative
 * functions, which post to a mailbox, and the posted messages arrive at OnMessage; state shared
 * between the threads lives in NativeState and is used under its mutex. The hub also joins the
 * separate messages of a rewarded ad into one result, weighs the pause requests for the game's
 * music, and keeps touches blocked, checking on every frame whether new cameras or levels need
 * blocking too.
 */
#include "nimbo/NimboEventSystem.h"

#include <nlohmann/json.hpp>

#include "engine/assets/BoundedJson.h"
#include "engine/assets/Levels.h"
#include "engine/assets/WebRequest.h"
#include "engine/core/Mailbox.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "nimbo/AndroidPermissionsWrapper.h"
#include "nimbo/NIMBOMgr.h"
#include "nimbo/NimboAppLifeCycleManager.h"
#include "nimbo/NimboLocationManagerService.h"

namespace glimmora {

using json = nlohmann::json;
using Result = std::optional<std::string>;

// One handler by its message name. `takesText` tells whether it reads its argument; `sync` whether the synchronous
// path may reach it; `answers` whether it answers a text.
struct NimboEventSystem::Handler {
  const char* name;
  Result (NimboEventSystem::*method)(const std::string&);
  bool takesText;
  // A row with three values gets these defaults: the synchronous path may reach it, and it answers
  // no text.
  bool sync = true;
  bool answers = false;
};

namespace {

constexpr char kUtilsClass[] = "com.wendle.nimbokit.velkin.VelkinUtils";
constexpr char kRegisterMethod[] = "registerMessageReceiver";

// What reaches the hub from other threads.
struct NativeState {
  // Guards all the fields below. Functions are copied out under the lock and called after its
  // release, because the registered callbacks take this same mutex themselves and would deadlock
  // on it.
  std::mutex mutex;
  std::shared_ptr<Mailbox> mailbox;
  // Shared pointers give a callback an identity for the duplicate check and for removal, which
  // std::function has not. A copied list also keeps its callbacks alive while they run, even if
  // another thread unregisters them.
  std::map<std::string, std::vector<std::shared_ptr<NimboEventSystem::TextCallback>>> callbacks;
  std::function<std::optional<std::string>()> onGetSceneName;
  std::function<int()> onGetPlayerScore;
};

// The SDK's threads reach it without the world, so it lives for the process; each new hub starts it afresh.
NativeState& Native() {
  static NativeState state;
  return state;
}

std::optional<json> DeserializedJsonMessage(const std::string& text) {
  auto parsed = ParseBoundedJson(text);
  // Valid JSON that is no object, such as an array, is refused too, because the readers look
  // values up by key.
  if (!parsed || !parsed->is_object()) {
    LogError("Didn't manage to convert from json string {}", text);
    return std::nullopt;
  }
  return parsed;
}

// A key that must be there, of that kind; otherwise the handler stops with a logged error.
template <class T>
std::optional<T> Required(const std::optional<json>& message, const char* key, std::string_view handler) {
  // A message that failed to parse arrives as nullopt and falls through to the error, so callers
  // need to test just the result.
  if (message && message->contains(key)) {
    const json& value = (*message)[key];
    if constexpr (std::is_same_v<T, std::string>) {
      if (value.is_string()) return value.get<std::string>();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      // A JSON 3 passes, while 3.0 and "3" are refused.
      if (value.is_number_integer()) return value.get<std::int64_t>();
    } else {
      if (value.is_object()) return value;
    }
  }
  LogError("NimboEventSystem::{}: \"{}\" is missing or of the wrong kind", handler, key);
  return std::nullopt;
}

// Null when there is no manager; the life-cycle handlers test for it and then do nothing.
INimboAppLifeCycleManager* LifeCycle() {
  const auto manager = NIMBOMgr::Instance();
  return manager ? manager->GetAppLifecycleManager() : nullptr;
}

}  // namespace

const std::vector<NimboEventSystem::Handler>& NimboEventSystem::Handlers() {
  using H = NimboEventSystem;
  // The synchronous path refuses the three rows whose fourth value is false under their own names.
  // It does accept the aliases that act as onPaused or onResumed, because those are found in the
  // alias table.
  static const std::vector<Handler> kHandlers = {
      {"OnNIMBOReady", &H::OnNIMBOReady, false, false},
      {"OnConfigurationReady", &H::OnConfigurationReady, false},
      {"OnConfigurationLoaded", &H::OnConfigurationLoaded, false},
      {"OnLocMgrConfigurationLoaded", &H::OnLocMgrConfigurationLoaded, false},
      {"OnRemoteConsentModeReady", &H::OnRemoteConsentModeReady, true},
      {"OnLocationLoaded", &H::OnLocationLoaded, true},
      {"OnLocationFailed", &H::OnLocationFailed, true},
      {"OnShown", &H::OnShown, true},
      {"OnShownFailed", &H::OnShownFailed, true},
      {"OnClosed", &H::OnClosed, true},
      {"OnRewardedAdIsReady", &H::OnRewardedAdIsReady, false},
      {"OnRewardedAdIsNotReady", &H::OnRewardedAdIsNotReady, false},
      {"OnRewardedAdWillShow", &H::OnRewardedAdWillShow, false},
      {"OnRewardedAdDidClose", &H::OnRewardedAdDidClose, false},
      {"OnRewardedAdShouldReward", &H::OnRewardedAdShouldReward, false},
      {"OnRewardedAdShouldNotReward", &H::OnRewardedAdShouldNotReward, false},
      {"OnRewardedAdDidCloseWithResult", &H::OnRewardedAdDidCloseWithResult, false},
      {"OnSplashAdded", &H::OnSplashAdded, false},
      {"OnSplashRemoved", &H::OnSplashRemoved, false},
      {"onPlaySound", &H::onPlaySound, true},
      {"onStartAnimationEnded", &H::onStartAnimationEnded, false},
      {"onBannerFailed", &H::onBannerFailed, false},
      {"onPaused", &H::onPaused, false, false},
      {"onResumed", &H::onResumed, false, false},
      {"onStop", &H::onStop, false},
      {"onStart", &H::onStart, false},
      {"OnNativeAndroidDestroy", &H::OnNativeAndroidDestroy, false},
      {"applicationWillResignActive", &H::applicationWillResignActive, false},
      {"OnResumeEvent", &H::OnResumeEvent, true},
      {"OnPermissionsRequestResult", &H::OnPermissionsRequestResult, true},
      {"OnCDPStoreChange", &H::OnCDPStoreChange, true},
      {"OnCDPUpdate", &H::OnCDPUpdate, true},
      {"OnRequestEngagementComplete", &H::OnRequestEngagementComplete, true},
      {"OnGetSceneName", &H::OnGetSceneName, false, true, true},
      {"BlockTouches", &H::BlockTouches, false},
      {"UnblockTouches", &H::UnblockTouches, false},
  };
  return kHandlers;
}

namespace {

// The banner messages raise the event of the same name; the life-cycle ones mostly log and then act as another.
struct Alias {
  const char* name;
  const char* logged;
  // Must be a name from the handler table, since OnMessage uses the row it finds without testing
  // it. Null means that the message is logged and nothing more.
  const char* actsAs;
};

constexpr Alias kAliases[] = {
    {"OnNativeAndroidStart", "NATIVE CALL OnNativeAndroidStart", "onStart"},
    {"OnNativeAndroidStop", "NATIVE CALL OnNativeAndroidStop", "onStop"},
    {"OnNativeAndroidResume", "NATIVE CALL OnNativeAndroidResume", "onResumed"},
    {"OnNativeAndroidBackPressed", "NATIVE CALL OnNativeAndroidBackPressed", nullptr},
    {"applicationDidEnterBackground", "NATIVE CALL applicationDidEnterBackground", "onPaused"},
    {"applicationDidBecomeActive", "NATIVE CALL applicationDidBecomeActive", "onResumed"},
    {"applicationWillEnterForeground", "NATIVE CALL applicationWillEnterForeground", nullptr},
    {"applicationDidFinishLaunching", "NATIVE CALL applicationDidFinishLaunching", nullptr},
    {"willFinishLaunchingWithOptions", "NATIVE CALL willFinishLaunchingWithOptions", nullptr},
    {"didFinishLaunchingWithOptions", "NATIVE CALL didFinishLaunchingWithOptions", nullptr},
};

// The order matters: OnMessage pairs these names with its events by index, so a new name needs its
// event at the same place there.
constexpr std::string_view kBanners[] = {"onBannerShown", "onBannerConfigurationUpdate", "onBannerWillDisplay",
                                         "onBannerClose", "onBannerHidden"};

// The messages handled by the alias and banner tables, which read no argument.
bool IsTableMessage(std::string_view name) {
  return std::ranges::any_of(kAliases, [name](const Alias& alias) { return name == alias.name; }) ||
         std::ranges::find(kBanners, name) != std::end(kBanners);
}

}  // namespace

// Null for alias and banner names too, as those live in their own tables.
const NimboEventSystem::Handler* NimboEventSystem::FindHandler(std::string_view name) {
  for (const Handler& handler : Handlers()) {
    if (name == handler.name) return &handler;
  }
  return nullptr;
}

void NimboEventSystem::OnWake() {
  WakeStep();
  // A second hub has just gone; the first keeps what the native side knows.
  if (Instance().Get() != this) return;
  const std::scoped_lock lock(Native().mutex);
  Native().mailbox = World::Current().Mail();
  Native().onGetSceneName = nullptr;
  Native().onGetPlayerScore = nullptr;
  // Callbacks registered before this point are lost, so registration has to follow the hub's wake.
  Native().callbacks.clear();
}

void NimboEventSystem::SetMailbox(std::shared_ptr<Mailbox> mailbox) {
  // A null mailbox is allowed: the functions that post test for it and drop the message.
  const std::scoped_lock lock(Native().mutex);
  Native().mailbox = std::move(mailbox);
}

bool NimboEventSystem::OnMessage(std::string_view message, const std::string& text) {
  for (const Alias& alias : kAliases) {
    if (message != alias.name) continue;
    LogInfo("{}", alias.logged);
    if (alias.actsAs) (this->*FindHandler(alias.actsAs)->method)(text);
    return true;
  }
  // Entry i belongs to kBanners[i]: "onBannerClose" has index 3 and raises onBannerCloseEvent.
  Signal* const kBannerEvents[] = {&onBannerShownEvent, &onBannerConfigurationUpdateEvent, &onBannerWillDisplayEvent,
                                   &onBannerCloseEvent, &onBannerHiddenEvent};
  for (size_t i = 0; i < std::size(kBanners); ++i) {
    if (message != kBanners[i]) continue;
    kBannerEvents[i]->Raise();
    return true;
  }
  const Handler* handler = FindHandler(message);
  if (!handler) return false;
  // Bad input from the SDK never reaches the engine as a fault.
  try {
    (this->*handler->method)(text);
  } catch (const std::exception& error) {
    // A handler that threw still counts as having taken the message, so the answer stays true.
    LogError("NimboEventSystem::{}: {}", message, error.what());
  }
  return true;
}

void NimboEventSystem::LogDebug(std::string_view line) const {
  // Asking never makes a manager: on a platform without one, each message would try, and log its failure, again.
  const auto manager = NIMBOMgr::Existing();
  if (manager && manager->DebugMode()) LogInfo("{}", line);
}

// Readiness and configuration.

Result NimboEventSystem::OnNIMBOReady(const std::string&) {
  onNimboReady.Raise();
  return std::nullopt;
}

Result NimboEventSystem::OnConfigurationReady(const std::string&) {
  // Listeners of onConfigurationReady run before those of OnGLDReady, and one message serves both.
  onConfigurationReady.Raise();
  OnGLDReady.Raise();
  return std::nullopt;
}

Result NimboEventSystem::OnConfigurationLoaded(const std::string&) {
  onConfigurationLoaded.Raise();
  return std::nullopt;
}

Result NimboEventSystem::OnLocMgrConfigurationLoaded(const std::string&) {
  LogDebug("NimboEventSystem : VelkinLocationMgrDelegate::OnConfigurationLoaded ");
  // A separate event from onConfigurationLoaded, which the handler above raises; the names differ
  // only in their ending.
  onConfigurationLoadedEvent.Raise();
  return std::nullopt;
}

Result NimboEventSystem::OnRemoteConsentModeReady(const std::string& text) {
  LogInfo("NimboEventSystem::OnRemoteConsentModeReady jsonMessage: {}", text);
  const auto message = DeserializedJsonMessage(text);
  // Text that is no JSON object still raises the event, with NONE. An object without a
  // "consentFormType" string stops the handler before the event.
  ConsentFormType type = ConsentFormType::NONE;
  if (message) {
    const auto value = Required<std::string>(message, "consentFormType", "OnRemoteConsentModeReady");
    if (!value) return std::nullopt;
    // "any" and "ANY" both give ANY; a word that matches neither comparison leaves NONE.
    if (EqualsIgnoringCase(*value, "ANY")) type = ConsentFormType::ANY;
    if (EqualsIgnoringCase(*value, "NO_PURCHASE")) type = ConsentFormType::NO_PURCHASE;
  }
  if (!OnRemoteConsentModeReadyEvent.HasHandlers()) {
    LogInfo("NimboEventSystem::OnRemoteConsentModeReadyEvent is null");
    return std::nullopt;
  }
  OnRemoteConsentModeReadyEvent.Raise(type);
  return std::nullopt;
}

// Ad locations.

void NimboEventSystem::ReadLocation(std::string_view message, const std::string& text, const char* fallback,
                                    std::string& location, std::int64_t& attributes) {
  LogDebug(fmt::format("NimboEventSystem : VelkinLocationMgrDelegate::{} {}", message, text));
  // The defaults are set before parsing, so text that cannot be read still gives the event a
  // location and attributes of 0.
  location = fallback;
  attributes = 0;
  const auto parsed = DeserializedJsonMessage(text);
  if (!parsed) return;
  if (parsed->contains("location")) {
    const json& value = (*parsed)["location"];
    // A location of the wrong kind becomes empty, while an absent one keeps the fallback: a number
    // there gives "", and an object without the key gives "ErrorLocation".
    location = value.is_string() ? value.get<std::string>() : "";
  }
  if (parsed->contains("attributes")) {
    const json& value = (*parsed)["attributes"];
    // Ends the calling handler as well: OnMessage logs the error, and the steps after ReadLocation
    // do not run.
    if (!value.is_number_integer()) throw std::invalid_argument("\"attributes\" is no whole number");
    attributes = value.get<std::int64_t>();
  }
}

Result NimboEventSystem::OnLocationLoaded(const std::string& text) {
  std::string location;
  std::int64_t attributes = 0;
  ReadLocation("OnLocationLoaded", text, "ErrorLocation", location, attributes);
  onLocationLoadedEvent.Raise(location, attributes);
  return std::nullopt;
}

Result NimboEventSystem::OnLocationFailed(const std::string& text) {
  LogDebug(fmt::format("NimboEventSystem : VelkinLocationMgrDelegate::OnLocationFailed {}", text));
  std::string location, error;
  if (const auto parsed = DeserializedJsonMessage(text)) {
    // A missing key and a value that is no string both give an empty text, so this handler raises
    // its event whatever the message holds.
    const auto read = [&](const char* key) {
      const auto found = parsed->find(key);
      return found != parsed->end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    location = read("location");
    error = read("nimboError");
  }
  onLocationFailedEvent.Raise(location, error);
  return std::nullopt;
}

Result NimboEventSystem::OnShown(const std::string& text) {
  std::string location;
  std::int64_t attributes = 0;
  ReadLocation("OnShown", text, "ErrorLocation", location, attributes);
  // Touches are blocked before the listeners hear of the ad, so their code already runs with input
  // switched off.
  Block();
  onShownEvent.Raise(location, attributes);
  return std::nullopt;
}

Result NimboEventSystem::OnShownFailed(const std::string& text) {
  std::string location;
  std::int64_t attributes = 0;
  ReadLocation("OnShownFailed", text, "ErrorLocation", location, attributes);
  // Withdraws a pause held under the location manager's name. The attributes from the message
  // decide whether the game's music hears of it.
  PauseGameMusicEventNotification(attributes, false, MUSIC_PAUSE_CALLER_LOC_MGR);
  onShownFailedEvent.Raise(location, attributes);
  return std::nullopt;
}

Result NimboEventSystem::OnClosed(const std::string& text) {
  std::string location;
  std::int64_t attributes = 0;
  ReadLocation("OnClosed", text, "ErrorLocation", location, attributes);
  // Touches come back first, then the music request is withdrawn, and the listeners hear last.
  Unblock();
  PauseGameMusicEventNotification(attributes, false, MUSIC_PAUSE_CALLER_LOC_MGR);
  onClosedEvent.Raise(location, attributes);
  return std::nullopt;
}

// Rewarded video.

Result NimboEventSystem::OnRewardedAdIsReady(const std::string&) {
  onRewardedAdIsReadyEvent.Raise();
  return std::nullopt;
}

Result NimboEventSystem::OnRewardedAdIsNotReady(const std::string&) {
  onRewardedAdIsNotReadyEvent.Raise();
  return std::nullopt;
}

Result NimboEventSystem::OnRewardedAdWillShow(const std::string&) {
  LogInfo("NimboEventSystem::OnRewardedAdWillShow.");
  rwDidShow = true;
  // Clears what an earlier ad may have left when just one of its two messages came; otherwise the
  // leftover could complete this ad too early.
  rwClosed = rwGotResult = rewardedResult = false;
  onRewardedAdWillShowEvent.Raise();
  return std::nullopt;
}

Result NimboEventSystem::OnRewardedAdDidClose(const std::string& text) {
  LogInfo("NimboEventSystem::OnRewardedAdDidClose.");
  rwClosed = true;
  PauseGameMusicEventNotification(LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC, false,
                                  MUSIC_PAUSE_CALLER_REWARDED_ADS);
  // The close and the result may come in either order. Each sets its own flag and then tries the
  // shared step, which goes through for the later of the two.
  return OnRewardedAdDidCloseWithResult(text);
}

Result NimboEventSystem::OnRewardedAdShouldReward(const std::string& text) {
  LogInfo("NimboEventSystem::OnRewardedAdShouldReward.");
  rwGotResult = rewardedResult = true;
  return OnRewardedAdDidCloseWithResult(text);
}

Result NimboEventSystem::OnRewardedAdShouldNotReward(const std::string& text) {
  LogInfo("NimboEventSystem::OnRewardedAdShouldNotReward.");
  rwGotResult = true;
  rewardedResult = false;
  return OnRewardedAdDidCloseWithResult(text);
}

Result NimboEventSystem::OnRewardedAdDidCloseWithResult(const std::string&) {
  // If the reward comes first, rwGotResult is true and rwClosed is false, so the call stops here.
  // The close then sets rwClosed, both tests pass, and the event is raised once with true.
  if (!rwClosed) {
    LogInfo("NimboEventSystem::OnRewardedAdDidCloseWithResult did not get close yet.");
    return std::nullopt;
  }
  if (!rwGotResult) {
    LogInfo("NimboEventSystem::OnRewardedAdDidCloseWithResult did not get result yet.");
    return std::nullopt;
  }
  LogInfo("NimboEventSystem::OnRewardedAdDidCloseWithResult got result and close.");
  // The result is copied before the reset clears it. The reset comes before the event, so a
  // listener that starts the next ad at once finds clean flags.
  const bool result = rewardedResult;
  rwClosed = rwGotResult = rewardedResult = rwDidShow = false;
  if (onRewardedAdDidClosedWithResultEvent.HasHandlers()) {
    LogInfo("NimboEventSystem::OnRewardedAdDidCloseWithResult sent onRewardedAdDidClosedWithResultEvent");
    onRewardedAdDidClosedWithResultEvent.Raise(result);
  }
  return std::nullopt;
}

// SDK overlays and sounds.

Result NimboEventSystem::OnSplashAdded(const std::string&) {
  Block();
  onSplashAdded.Raise();
  // This message carries no attributes, so the music flag is passed by hand; without it the pause
  // would be recorded but no event raised.
  PauseGameMusicEventNotification(LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC, true,
                                  MUSIC_PAUSE_CALLER_SPLASH);
  return std::nullopt;
}

Result NimboEventSystem::OnSplashRemoved(const std::string&) {
  Unblock();
  onSplashRemoved.Raise();
  // Uses the same caller name as OnSplashAdded, because that name is the key of the request being
  // withdrawn.
  PauseGameMusicEventNotification(LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC, false,
                                  MUSIC_PAUSE_CALLER_SPLASH);
  return std::nullopt;
}

namespace {

// The app shelf's one sound, class-wide.
struct AppShelfSound {
  // Changes together with the clip and after a successful load, so a failed load leaves the
  // previous sound usable.
  std::string path;
  std::shared_ptr<Sound> clip;
};

}  // namespace

Result NimboEventSystem::onPlaySound(const std::string& text) {
  const AppShelfSound& cached = Shared<AppShelfSound>();
  // One sound is remembered: playing A, then B, then A again loads A twice.
  if (!cached.path.empty() && cached.path == text && cached.clip) {
    onPlaySoundEvent.Raise(cached.clip);
    return std::nullopt;
  }
  // The handler returns before the sound is there; the routine raises the event once the load has
  // finished.
  StartRoutine(LoadAppShelfSound(text));
  return std::nullopt;
}

// The path is taken by value because the routine outlives the message: a reference to the caller's
// text would dangle after the first wait.
Routine NimboEventSystem::LoadAppShelfSound(std::string path) {
  const auto request = WebRequest::Get("file://" + path);
  co_await request->Finished();
  // A failed load ends without an event and leaves the remembered sound alone.
  if (request->Failed()) co_return;
  auto clip = request->AsSound();
  if (!clip) co_return;
  AppShelfSound& cached = Shared<AppShelfSound>();
  cached = {path, clip};
  onPlaySoundEvent.Raise(cached.clip);
}

Result NimboEventSystem::onStartAnimationEnded(const std::string&) {
  onStartAnimationEndedEvent.Raise();
  return std::nullopt;
}

Result NimboEventSystem::onBannerFailed(const std::string&) {
  LogInfo("NimboEventSystem: Banners failed !!");
  onBannerFailedEvent.Raise();
  return std::nullopt;
}

// Native life cycle.

Result NimboEventSystem::onPaused(const std::string&) {
  if (auto* service = LifeCycle()) service->OnPaused();
  return std::nullopt;
}

Result NimboEventSystem::onResumed(const std::string&) {
  auto* service = LifeCycle();
  if (!service) return std::nullopt;
  const AppLifeCycleResumeState state = service->OnResume();
  LogInfo("nimboService resume with state:{}", NameOf(state));
  // ALCRS_NONE is logged but not passed on to the listeners.
  if (state != AppLifeCycleResumeState::ALCRS_NONE) onResumeEvent.Raise(state);
  return std::nullopt;
}

Result NimboEventSystem::onStop(const std::string&) {
  if (auto* service = LifeCycle()) service->OnStop();
  return std::nullopt;
}

Result NimboEventSystem::onStart(const std::string&) {
  if (auto* service = LifeCycle()) service->OnStart();
  return std::nullopt;
}

Result NimboEventSystem::OnNativeAndroidDestroy(const std::string&) {
  LogInfo("NATIVE CALL OnNativeAndroidDestroy");
  DestructionStep();
  return std::nullopt;
}

Result NimboEventSystem::applicationWillResignActive(const std::string&) {
  LogInfo("NATIVE CALL applicationWillResignActive");
  // Calls the service's method for this very message, whereas applicationDidEnterBackground and
  // applicationDidBecomeActive act as onPaused and onResumed.
  if (auto* service = LifeCycle()) service->ApplicationWillResignActive();
  return std::nullopt;
}

Result NimboEventSystem::OnResumeEvent(const std::string& text) {
  // The order must follow the enum's values, because the index of a name is cast to the state.
  // "ALCRS_NEW_SESSION" has index 2 and so means the same as the text "2".
  const auto names =
      std::vector<std::string_view>{"ALCRS_NONE", "ALCRS_RESUME", "ALCRS_NEW_SESSION", "ALCRS_RESTART_APP"};
  // The state comes as its number or as its name.
  AppLifeCycleResumeState state = AppLifeCycleResumeState::ALCRS_NONE;
  // Takes exactly one digit from 0 to 3. "4" and "02" go on to the search by name, match nothing
  // there and end in the exception.
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '3') {
    state = static_cast<AppLifeCycleResumeState>(text[0] - '0');
  } else if (const auto found = std::find(names.begin(), names.end(), text); found != names.end()) {
    state = static_cast<AppLifeCycleResumeState>(found - names.begin());
  } else {
    throw std::invalid_argument("no resume state: " + text);
  }
  LogInfo("NIMBOEventSystem: OnResumeEvent - {}", NameOf(state));
  // Listeners are looked for now but called at the end of the frame. If there are none now, no
  // routine starts, and one added later in the frame hears nothing. Unlike onResumed, this path
  // passes ALCRS_NONE on too.
  if (onResumeEvent.HasHandlers()) StartRoutine(RaiseResumeAtFrameEnd(state));
  return std::nullopt;
}

Routine NimboEventSystem::RaiseResumeAtFrameEnd(AppLifeCycleResumeState state) {
  co_await EndOfFrame();
  onResumeEvent.Raise(state);
}

// Permissions, cross-device data and engagement.

Result NimboEventSystem::OnPermissionsRequestResult(const std::string& text) {
  LogInfo("NimboEventSystem::OnPermissionsRequestResult jsonMessage: {}", text);
  const PermissionsResult result = PermissionsResult::Parse(text);
  // The wrapper gets the result before the general listeners do, and they get it even when there
  // is no wrapper.
  if (auto* wrapper = AndroidPermissionsWrapper::Instance()) {
    wrapper->PassOnRequestPermissionsResult(result.permissions, result.granted);
  }
  OnRequestPermissionsResultEvent.Raise(result.permissions, result.granted);
  return std::nullopt;
}

Result NimboEventSystem::OnCDPStoreChange(const std::string& text) {
  const auto message = DeserializedJsonMessage(text);
  const auto keys = Required<std::string>(message, "keysChanged", "OnCDPStoreChange");
  // Read before either result is tested, so a message that lacks both keys logs both errors.
  const auto reason = Required<std::int64_t>(message, "reason", "OnCDPStoreChange");
  if (!keys || !reason) return std::nullopt;
  // With nobody listening, the hub itself replies to the store with INTERNAL_NIMBO. With a
  // listener it sends no reply of its own.
  if (!OnCDPStoreChangeEvent.HasHandlers()) {
    const auto manager = NIMBOMgr::Instance();
    if (auto* store = manager ? manager->GetCrossDevicePersistency() : nullptr) {
      store->OnStoreChangeResponse(CDPResponse::INTERNAL_NIMBO);
    }
    return std::nullopt;
  }
  // The keys come as one text, so "a;b" gives two of them. A reason of 1 means ACCOUNT_CHANGE, and
  // every other whole number counts as SERVER_CHANGE.
  OnCDPStoreChangeEvent.Raise(Split(*keys, ';'), *reason == 1 ? CDPReason::ACCOUNT_CHANGE : CDPReason::SERVER_CHANGE);
  return std::nullopt;
}

Result NimboEventSystem::OnCDPUpdate(const std::string& text) {
  const auto keys = Required<std::string>(DeserializedJsonMessage(text), "keysChanged", "OnCDPUpdate");
  if (keys && OnCDPUpdateEvent.HasHandlers()) OnCDPUpdateEvent.Raise(Split(*keys, ';'));
  return std::nullopt;
}

Result NimboEventSystem::OnRequestEngagementComplete(const std::string& text) {
  const auto message = DeserializedJsonMessage(text);
  const auto point = Required<std::string>(message, "decisionPoint", "OnRequestEngagementComplete");
  const auto parameters = Required<json>(message, "parameters", "OnRequestEngagementComplete");
  // "parameters" must be a JSON object; with an array or null there, Required has logged an error
  // and the event is not raised.
  if (point && parameters && OnRequestEngagementCompleteEvent.HasHandlers()) {
    OnRequestEngagementCompleteEvent.Raise(*point, *parameters);
  }
  return std::nullopt;
}

// The synchronous query, answered on the calling thread.

Result NimboEventSystem::OnGetSceneName(const std::string&) { return SceneNameAnswer(); }

std::optional<std::string> NimboEventSystem::SceneNameAnswer() {
  std::function<std::optional<std::string>()> answer;
  {
    // Held just for the copy. The function runs unlocked, as it may take long or may itself call a
    // setter that needs this mutex.
    const std::scoped_lock lock(Native().mutex);
    answer = Native().onGetSceneName;
  }
  const auto name = answer ? answer() : std::nullopt;
  if (!name) return std::nullopt;
  // A scene called Level 2 gives {"sceneName":"Level 2"}; building it as JSON also escapes quotes
  // within the name.
  return json{{"sceneName", *name}}.dump();
}

void NimboEventSystem::SetOnGetSceneName(std::function<std::optional<std::string>()> answer) {
  // An empty function is accepted and withdraws the earlier one; queries then get no answer.
  const std::scoped_lock lock(Native().mutex);
  Native().onGetSceneName = std::move(answer);
}

void NimboEventSystem::SetOnGetPlayerScore(std::function<int()> answer) {
  const std::scoped_lock lock(Native().mutex);
  Native().onGetPlayerScore = std::move(answer);
}

int NimboEventSystem::CallGetPlayerScore() {
  std::function<int()> answer;
  {
    const std::scoped_lock lock(Native().mutex);
    answer = Native().onGetPlayerScore;
  }
  // -1 tells the caller that no function is set. Otherwise the function runs on the caller's own
  // thread.
  return answer ? answer() : -1;
}

// Music.

void NimboEventSystem::PauseGameMusicEventNotification(std::int64_t attributes, bool pause, const std::string& caller) {
  const auto manager = NIMBOMgr::Instance();
  auto* locations = manager && manager->IsSetup() ? manager->GetLocationManagerService() : nullptr;
  // Leaves before the request is recorded, so one made while a location view is visible has no
  // later effect either.
  if (locations && locations->IsViewVisible()) return;
  // Holds one entry per caller, so a repeated request overwrites the earlier one: two pauses from
  // the same caller end with a single release.
  _musicPauseDic[caller] = pause;
  bool nonePaused = true;
  for (const auto& [name, paused] : _musicPauseDic) {
    LogDebug(fmt::format("Current music pause dictionary entry :: {}, {}", name, paused ? "True" : "False"));
    if (paused) nonePaused = false;
  }
  const bool playsMusic = (attributes & LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC) != 0;
  // Say the splash pauses and a rewarded ad then closes: its release finds the splash entry still
  // true, so no event goes out. When the splash releases too, no entry is true and false is
  // raised. Without the music flag the entry changes but listeners hear nothing.
  if (playsMusic && (pause || nonePaused)) pauseGameMusicEvent.Raise(pause);
}

// Touch blocking.

Result NimboEventSystem::BlockTouches(const std::string&) {
  Block();
  return std::nullopt;
}

Result NimboEventSystem::UnblockTouches(const std::string&) {
  Unblock();
  return std::nullopt;
}

void NimboEventSystem::Block() {
  OnBlockTouchesEvent.Raise(true);
  _touchesBlocked = true;
  onBlockTouches.Raise(true);
  for (const Ref<Camera>& camera : Camera::All()) {
    // The mask is saved the first time only. On a repeated block it is already 0, and saving that
    // would leave the camera without input after Unblock.
    const auto known = std::ranges::find(_cameraEventMasks, camera, &std::pair<Ref<Camera>, LayerMask>::first);
    if (known == _cameraEventMasks.end()) _cameraEventMasks.emplace_back(camera, camera->eventMask);
    camera->eventMask = 0;
  }
  for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
    Ref<CanvasGroup> group = canvas->GetComponent<CanvasGroup>();
    if (!group) {
      group = canvas->Object().AddComponent<CanvasGroup>();
      // Listed apart from the groups that were there before, because Unblock removes these again.
      _addedCanvasGroupsComponenets.push_back(group);
    } else if (group->interactable &&
               std::ranges::find(_existedCanvasGroupsComponenets, group) == _existedCanvasGroupsComponenets.end()) {
      // Groups that the game had made non-interactable are not listed, so Unblock does not switch
      // them on. On a repeated block the groups are already off, which keeps the added ones out of
      // this list.
      _existedCanvasGroupsComponenets.push_back(group);
    }
    group->interactable = false;
    group->blocksPointers = false;
  }
}

void NimboEventSystem::Unblock() {
  OnBlockTouchesEvent.Raise(false);
  // Stops the check on every frame from blocking again.
  _touchesBlocked = false;
  onBlockTouches.Raise(false);
  for (const Ref<CanvasGroup>& group : _existedCanvasGroupsComponenets) {
    // The canvas may have gone since the block, so the Ref is tested before use.
    if (group) group->interactable = group->blocksPointers = true;
  }
  _existedCanvasGroupsComponenets.clear();
  for (const Ref<CanvasGroup>& group : _addedCanvasGroupsComponenets) {
    if (!group) continue;
    group->interactable = group->blocksPointers = true;
    DestroyNow(Ref<Component>(group));
  }
  _addedCanvasGroupsComponenets.clear();
  for (const auto& [camera, mask] : _cameraEventMasks) {
    if (camera) camera->eventMask = mask;
  }
  // Emptied so that the next block saves the masks afresh, including changes that the game makes
  // in the meantime.
  _cameraEventMasks.clear();
}

void NimboEventSystem::RecordCameras() {
  const auto cameras = Camera::All();
  _numOfCameras = static_cast<int>(cameras.size());
  // Despite the field's name, this is the last camera of the list. Without cameras the old value
  // stays, and ReBlockIfNeeded returns before it compares it.
  if (!cameras.empty()) _firstCameraId = cameras.back().Get();
}

void NimboEventSystem::OnFrame() { ReBlockIfNeeded(); }

void NimboEventSystem::ReBlockIfNeeded() {
  if (!_touchesBlocked) return;
  // Two frames after a level came, once more, for what its objects made in the meantime.
  if (_levelWasLoaded >= 2) {
    _levelWasLoaded = 0;
    RecordCameras();
    Block();
  } else if (_levelWasLoaded == 1) {
    // Frame n sees the new level name and counts 1, frame n+1 sets 2, and frame n+2 blocks again
    // and resets to 0. Another level on frame n+1 raises the count to 3, which the test for at
    // least 2 still catches on the next frame.
    _levelWasLoaded = 2;
  }
  if (!_levelKnown || LoadedLevelName() != _prevLevelName) {
    // The first name seen is just the starting point and not a level change, so it does not start
    // the count.
    if (_levelKnown) ++_levelWasLoaded;
    _levelKnown = true;
    _prevLevelName = LoadedLevelName();
    RecordCameras();
    Block();
    return;
  }
  const auto cameras = Camera::All();
  if (static_cast<int>(cameras.size()) != _numOfCameras) {
    RecordCameras();
    // A camera made since the last block still has its own mask; blocking again saves that mask
    // and sets it to 0.
    Block();
    return;
  }
  // Must precede the comparison, as back() on an empty list is undefined.
  if (cameras.empty()) return;
  if (cameras.back().Get() != _firstCameraId) {
    // The count is unchanged at this point, so recording the new last camera is enough.
    _firstCameraId = cameras.back().Get();
    Block();
  }
}

// Registration and the native entries.

void NimboEventSystem::RegisterNativeCallbacksAfterNimboInitialization() {
  if (IsAndroid()) {
    const JavaRef utils = FindJavaClass(kUtilsClass);
    if (!utils) {
      // A missing class is logged and does not stop the method: the callbacks below are registered
      // on every platform.
      LogError("Didn't find com.wendle.nimbokit.velkin.VelkinUtils class !!");
    } else {
      utils->Call(kRegisterMethod, std::string(kObjectName));
    }
  }
  for (const char* message : {"applicationWillResignActive", "applicationDidEnterBackground", "OnRewardedAdWillShow"}) {
    // The captured pointer refers to a string literal, which lives as long as the process, so the
    // callback may keep it.
    auto callback = std::make_shared<TextCallback>([message](const std::string& text) {
      std::shared_ptr<Mailbox> mailbox;
      {
        const std::scoped_lock lock(Native().mutex);
        // Looked up when the message comes and not when the callback is made, so a mailbox set
        // later is the one used.
        mailbox = Native().mailbox;
      }
      if (mailbox) mailbox->PostMessage(kObjectName, message, text);
    });
    // Every run makes new callback objects, which the duplicate check cannot recognise. Run this
    // once after a wake, or these messages are posted more than once.
    RegisterNativeCallback(message, callback);
  }
}

void NimboEventSystem::RegisterNativeCallback(const std::string& message,
                                              const std::shared_ptr<TextCallback>& callback) {
  const std::scoped_lock lock(Native().mutex);
  auto& list = Native().callbacks[message];
  // Compares the pointers and not what the callbacks do: the same shared pointer is kept once,
  // while two equal lambdas count as two.
  if (std::ranges::find(list, callback) == list.end()) list.push_back(callback);
}

void NimboEventSystem::UnregisterNativeCallback(const std::string& message,
                                                const std::shared_ptr<TextCallback>& callback) {
  const std::scoped_lock lock(Native().mutex);
  const auto found = Native().callbacks.find(message);
  // An unknown message or callback is ignored. A list that becomes empty stays in the map, and
  // NimboEventCallbackFromNative treats it like a missing one.
  if (found != Native().callbacks.end()) std::erase(found->second, callback);
}

void NimboEventSystem::NimboEventCallbackFromNative(const std::optional<std::string>& message,
                                                    const std::optional<std::string>& text) {
  if (!message) {
    LogError("NimboEventCallbackFromNative:: message is null.");
    return;
  }
  const std::string argument = text.value_or("");
  LogInfo("NimboEventCallbackFromNative:: {} - {}", *message, argument);
  std::vector<std::shared_ptr<TextCallback>> callbacks;
  std::shared_ptr<Mailbox> mailbox;
  {
    const std::scoped_lock lock(Native().mutex);
    const auto found = Native().callbacks.find(*message);
    // Copied so that the callbacks can run after the lock is released and may register or
    // unregister others meanwhile.
    if (found != Native().callbacks.end()) callbacks = found->second;
    mailbox = Native().mailbox;
  }
  for (const auto& callback : callbacks) (*callback)(argument);
  // Posted here only if no callback took the message; a registered callback decides itself whether
  // to pass it on. That way "OnRewardedAdWillShow", whose registered callback posts it, does not
  // reach the hub twice.
  if (callbacks.empty() && mailbox) mailbox->PostMessage(kObjectName, *message, argument);
}

NimboEventSystem::SyncCall NimboEventSystem::CallSyncHandler(const std::string& methodName,
                                                             const std::optional<std::string>& message,
                                                             std::optional<std::string>& answer) {
  const Handler* handler = FindHandler(methodName);
  const bool tabled = !handler && IsTableMessage(methodName);
  if (!tabled && (!handler || !handler->sync)) return SyncCall::NotFound;
  const std::string text = message.value_or("");
  // The table test must come first, because there is no handler to ask for alias and banner names.
  // A handler that does read text is also reached with an empty one.
  if ((tabled || !handler->takesText) && !text.empty()) return SyncCall::WrongArguments;
  if (handler && handler->answers) {
    // The only such handler reads the lock-guarded query, so it answers here, on the caller's thread.
    answer = SceneNameAnswer();
    return SyncCall::Answered;
  }
  std::shared_ptr<Mailbox> mailbox;
  {
    const std::scoped_lock lock(Native().mutex);
    mailbox = Native().mailbox;
  }
  // Whatever touches the scene runs on the main thread.
  if (mailbox) mailbox->PostMessage(kObjectName, methodName, text);
  // Says that the message was accepted, not that it was handled: the result is the same without a
  // mailbox.
  return SyncCall::Posted;
}

std::optional<std::string> NimboEventSystem::NimboEventCallbackFromNativeWithReturn(
    const std::string& methodName, const std::optional<std::string>& text) {
  LogInfo("NimboEventCallbackFromNativeWithReturn:: {} - {}", methodName, text.value_or(""));
  // A null text ends the call before any lookup, so a message without an argument has to come with
  // an empty text.
  if (!text) return std::nullopt;
  std::optional<std::string> answer;
  switch (CallSyncHandler(methodName, text, answer)) {
    case SyncCall::NotFound:
      LogInfo("NimboEventCallbackFromNativeWithReturn:: {} - not found.", methodName);
      return std::nullopt;
    case SyncCall::WrongArguments:
      LogError("NimboEventCallbackFromNativeWithReturn:: {} takes no argument", methodName);
      return std::nullopt;
    case SyncCall::Answered:
      if (answer) return answer;
      // An answering handler without a text ends like a posted message: both log the line below
      // and return nothing, which is the normal course for a posted one.
      [[fallthrough]];
    default:
      LogInfo("NimboEventCallbackFromNativeWithReturn:: {} - return object is null or not string.", methodName);
      return std::nullopt;
  }
}

}  // namespace glimmora
