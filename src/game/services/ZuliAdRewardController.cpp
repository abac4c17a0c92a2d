/*
 * Connects the game to the publisher's SDK: one persistent component sets the bridge up, asks for
 * locations to be shown and listens to the SDK's events. A show request only starts the advert;
 * its end arrives later through the close or failure handlers, which set the flag that a scene
 * switch waits on. The location manager is fetched at setup, or later by the first interstitial
 * request that finds the bridge ready. Volume is switched off and on by the shown, closed and
 * splash events.
 */
#include "game/services/ZuliAdRewardController.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Roster.h"
#include "engine/ui/UiCamera.h"
#include "nimbo/NIMBOMgr.h"
#include "nimbo/NimboEventSystem.h"
#include "nimbo/NimboLocationManagerService.h"

namespace glimmora {
namespace {

constexpr char kNoAnalytics[] = "NIMBO Analytics was not initialized, please check nimbo json configuration !";

// Keeps the one instance in shared state, so that every caller reaches the same component.
struct PlacementsState {
  Ref<ZuliAdRewardController> instance;
};

}  // namespace

// Makes the object on first use, and again if the earlier one has been destroyed, so callers get a
// live component. A new one has no subscriptions until `InitAdReward` runs on it.
Ref<ZuliAdRewardController> ZuliAdRewardController::SharedController() {
  Ref<ZuliAdRewardController>& instance = Shared<PlacementsState>().instance;
  if (!instance) instance = SceneObject::Create(kObjectName)->AddComponent<ZuliAdRewardController>();
  return instance;
}

// Only the component made by `SharedController` goes on; any other copy destroys itself, so that
// events are not handled twice.
void ZuliAdRewardController::InitAdReward() {
  if (SharedController().Get() != this) {
    Destroy(Ref<Component>(this));
    return;
  }
  Object().KeepAcrossLevels();
  // Subscribing comes before the setup, so that events raised during the setup already find their
  // handlers.
  Subscribe();
  NIMBOMgr* manager = NIMBOMgr::Instance();
  // When the setup fails, the subscriptions stay and the location manager remains null;
  // `InterstitialShow` tries to fetch it again later.
  if (!manager || !manager->Setup(std::nullopt, std::nullopt)) return;
  _locationManager = manager->GetLocationManagerService();
  if (!manager->GetAnalyticsService()) LogError(kNoAnalytics);
}

void ZuliAdRewardController::Subscribe() {
  const auto hub = NimboEventSystem::Instance();
  if (!hub) return;
  // Handlers reach this component only while it lives; all of them come on the main thread.
  const Ref<ZuliAdRewardController> self(this);
  // Wraps a member function as a handler that first tests whether the component still lives. It
  // passes every argument on, so it fits only events whose arguments match the method; where the
  // method takes the location alone, a separate lambda drops the number.
  const auto on = [self](auto method) {
    return [self, method](auto&&... args) {
      if (self) (self.Get()->*method)(args...);
    };
  };
  // Ignores the event's arguments and keeps only the pointer to the line, so the text must be a
  // literal or otherwise outlive the subscription.
  const auto log = [](const char* line) { return [line](auto&&...) { LogInfo("{}", line); }; };
  mSubscriptions = {
      hub->onNimboReady.Add(on(&ZuliAdRewardController::OnNimboReady)),
      hub->onResumeEvent.Add(on(&ZuliAdRewardController::onNimboResumeEvent)),
      hub->onRewardedAdWillShowEvent.Add(log("ZuliAdRewardController: rewarded video will show")),
      hub->onRewardedAdIsNotReadyEvent.Add(log("ZuliAdRewardController: rewarded video is not ready")),
      hub->onRewardedAdIsReadyEvent.Add(log("ZuliAdRewardController: rewarded video is ready")),
      hub->onRewardedAdDidClosedWithResultEvent.Add(
          [](bool result) { LogInfo("ZuliAdRewardController: rewarded video closed, rewarded: {}", result); }),
      hub->onLocationLoadedEvent.Add([self](const std::string& location, std::int64_t) {
        if (self) self->OnLocationLoaded(location);
      }),
      hub->onLocationFailedEvent.Add(on(&ZuliAdRewardController::OnLocationFailed)),
      hub->onShownEvent.Add([self](const std::string& location, std::int64_t) {
        if (self) self->OnShown(location);
      }),
      hub->onClosedEvent.Add([self](const std::string& location, std::int64_t) {
        if (self) self->OnClosed(location);
      }),
      hub->onConfigurationLoadedEvent.Add(log("AppShelf : VelkinLocationMgrDelegate::OnConfigurationLoaded ")),
      hub->onSplashAdded.Add([] { SetGlobalVolume(0); }),
      hub->onSplashRemoved.Add([] { SetGlobalVolume(1); }),
      // A failed show ends the scene switch's wait, as a close would.
      hub->onShownFailedEvent.Add([self](const std::string& location, std::int64_t) {
        if (self) self->OnShownFailed(location);
      }),
  };
}

void ZuliAdRewardController::OnDisable() {
  // The subscriptions are released here only while the event hub exists. Enabling the component
  // again does not restore them; that takes another `InitAdReward`.
  if (NimboEventSystem::Instance()) mSubscriptions.clear();
}

// Callers may start waiting for the end flag only after a true result. Each false return means
// that no advert started, so no close event would follow.
bool ZuliAdRewardController::InterstitialShow(const std::string& location) {
  if (!_locationManager) {
    NIMBOMgr* manager = NIMBOMgr::Instance();
    _locationManager = manager && manager->IsSetup() ? manager->GetLocationManagerService() : nullptr;
  }
  if (!_locationManager) {
    LogError("location manager ----- null");
    return false;
  }
  // Reported before the readiness test, so a visit counts even when there is nothing to show.
  _locationManager->ReportLocation(location);
  if (!_locationManager->IsLocationReady(location)) return false;
  // A show that the SDK refused shows nothing, and nothing would end a wait for it.
  if (_locationManager->Show(location) == 0) return false;
  LogInfo("Showing Interstitial for location: {}", location);
  return true;
}

// Uses only the manager that is already stored and does not fetch one, so the answer is false
// until the setup or an `InterstitialShow` has stored it.
bool ZuliAdRewardController::AppShelfLocationIsReady(const std::string& location) {
  if (!_locationManager) {
    LogError("Null -- appShelf");
    return false;
  }
  LogInfo("AppShelf::IsLocationReady:{}", location);
  return _locationManager->IsLocationReady(location);
}

void ZuliAdRewardController::AppShelfShow(const std::string& location) {
  NIMBOMgr* manager = NIMBOMgr::Instance();
  // Asks the bridge anew on every call and leaves the stored manager untouched, so the shelf does
  // not depend on an earlier interstitial request.
  auto* locations = manager && manager->IsSetup() ? manager->GetLocationManagerService() : nullptr;
  // Without a location manager there is no shelf to show.
  if (!locations) {
    LogError("Null -- appShelf");
    return;
  }
  locations->ReportLocation(location);
  if (!locations->IsLocationReady(location)) return;
  locations->Show(location);
  LogInfo("Showing App Shelf for location: {}", location);
}

void ZuliAdRewardController::OnNimboReady() {
  NIMBOMgr* manager = NIMBOMgr::Instance();
  if (!manager || !manager->GetAnalyticsService()) {
    LogError(kNoAnalytics);
    return;
  }
  // The location may not be ready yet at this point; `OnLocationLoaded` then makes the request
  // again once it has loaded.
  InterstitialShow(kSessionStartKey);
}

void ZuliAdRewardController::onNimboResumeEvent(AppLifeCycleResumeState state) {
  LogInfo("NIMBO resumed with state: {}", NameOf(state));
  // Called on every resume; the state affects only what is logged.
  if (NIMBOMgr* manager = NIMBOMgr::Instance()) manager->AppIsReady();
  LogWarning("NIMBO resumed with state1: {}", NameOf(state));
  if (state == AppLifeCycleResumeState::ALCRS_NEW_SESSION || state == AppLifeCycleResumeState::ALCRS_RESTART_APP) {
    LogWarning("NIMBO resumed with state2: {}", NameOf(state));
    LogWarning("NIMBO resumed with state3: {}", NameOf(state));
  }
}

void ZuliAdRewardController::OnLocationLoaded(const std::string& location) {
  LogInfo("AppShelf : VelkinLocationMgrDelegate::OnLocationLoaded {}", location);
  LogError("LocationLoaded={}", location);
  if (location == kSessionStartKey) {
    LogError("SessionStartLoaded={}", location);
    InterstitialShow(kSessionStartKey);
  }
  // Remembers the latest outcome for the more-apps location; a later failure sets it back to
  // false.
  if (location == kMoreAppsKey) IsAppShelfLocationSucceed = true;
}

void ZuliAdRewardController::OnLocationFailed(const std::string& location, const std::string& message) {
  LogInfo("AppShelf : VelkinLocationMgrDelegate::OnLocationFailed {}, msg:{}", location, message);
  if (location == kMoreAppsKey) IsAppShelfLocationSucceed = false;
  // A failed load ends the scene switch's wait too. Unlike a close, it does not call
  // `onInterstitialClosed`, so no pause before the next advert begins.
  if (location == kInterstitialKey) mInterstitialEnd = true;
}

void ZuliAdRewardController::OnShown(const std::string& location) {
  SetGlobalVolume(0);
  LogInfo("AppShelf : VelkinLocationMgrDelegate::OnShown {}", location);
}

// Leaves the volume alone, since muting happens only in `OnShown` and when a splash is added.
void ZuliAdRewardController::OnShownFailed(const std::string& location) {
  if (location == kInterstitialKey) mInterstitialEnd = true;
}

void ZuliAdRewardController::OnClosed(const std::string& location) {
  // Goes back to full volume, not to a level remembered from before the advert.
  SetGlobalVolume(1);
  LogInfo("AppShelf : VelkinLocationMgrDelegate::OnClosed {}", location);
  if (location == kInterstitialKey) {
    // Set before the callback runs, so code called from there already sees the wait as over.
    mInterstitialEnd = true;
    if (onInterstitialClosed) onInterstitialClosed();
  }
  if (location == kSessionStartKey) {
    // Lets every live UI camera take input once the session-start advert has closed; nothing in
    // this class switches that input off.
    for (UiCamera* camera : Roster<UiCamera>::Members()) camera->takesInput = true;
  }
}

}  // namespace glimmora
