/*
 * Shows rewarded videos through a platform variant, with a debug panel that can take the SDK's
 * place. NimboRewardedAds owns the variant, pauses the game's music around ShowAd, and in debug
 * mode consults the panel when the variant answers no. The panel and the editor variant meet at
 * the NimboEventSystem hub: the panel's buttons send it messages, and both subscribe to its closed
 * event to reset their state. Those subscriptions are made when a video opens and dropped when it
 * closes.
 */
#include "nimbo/NimboRewardedAds.h"

#include "engine/ui/Overlay.h"
#include "nimbo/NIMBOMgr.h"
#include "nimbo/NimboBannersService.h"
#include "nimbo/NimboEventSystem.h"
#include "nimbo/NimboVariants.h"

namespace glimmora {
namespace {

constexpr std::int64_t kPlaysMusic = LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC;

class AndroidNimboRewardedAds final : public INimboRewardedAds {
 public:
  explicit AndroidNimboRewardedAds(INimboServiceManager& sm)
      : _sm(&sm), _rewardedAdsService(&sm, "getRewardedAdsService") {}

  bool Setup() override {
    // Without a service manager there is nothing to hand the delegate to, so setup stops here.
    if (!_rewardedAdsService.Manager()) {
      LogError("AndroidNimboServiceManager::SetupRewardedAds NULL NIMBO Service Manager ");
      return false;
    }
    HandDelegate(_sm, "setRewardedAdsDelegate", "com.wendle.nimbokit.velkin.VelkinRewardedAdsDelegate");
    return true;
  }
  bool ShowAd() override {
    const JavaRef object = _rewardedAdsService.Get();
    if (!object) {
      LogWarning("_rewardedAdsService null !!!");
      return false;
    }
    return object->Call<bool>("showAd");
  }
  bool IsAdReady() override { return Ask("isAdReady"); }
  bool IsAdPlaying() override { return Ask("isAdPlaying"); }
  INimboRewardedAds* GetImplementation() override { return this; }
  void nimboStartedEvent() override { _rewardedAdsService.Get(); }

 private:
  bool Ask(const char* method) {
    const JavaRef object = _rewardedAdsService.Get();
    // A service that cannot be had answers false, the same as an ad that is not ready or not
    // playing.
    return object && object->Call<bool>(method);
  }

  // Borrowed, not owned: the service manager has to outlive this object.
  INimboServiceManager* _sm;
  JavaFeature _rewardedAdsService;
};

// Refuses everything, so the wrapper's ShowAd lifts its music pause straight away, and readiness
// can come only from the debug panel.
class IphoneNimboRewardedAds final : public INimboRewardedAds {
 public:
  explicit IphoneNimboRewardedAds(INimboServiceManager& /*sm*/) {}
  bool Setup() override { return false; }
  bool ShowAd() override { return false; }
  bool IsAdReady() override { return false; }
  bool IsAdPlaying() override { return false; }
  INimboRewardedAds* GetImplementation() override { return this; }
  void nimboStartedEvent() override {}
};

class VelkinEditorNimboRewardedAds final : public INimboRewardedAds {
 public:
  explicit VelkinEditorNimboRewardedAds(INimboServiceManager& /*sm*/) {}

  bool Setup() override {
    LogInfo("VelkinEditorNimboRewardedAds::Setup ");
    return true;
  }
  bool ShowAd() override {
    LogInfo("VelkinEditorNimboRewardedAds::ShowAd");
    if (const auto hub = NimboEventSystem::Instance()) {
      // Subscribed before the panel opens, so the result of this showing cannot be missed. The
      // callback holds a plain pointer to this object.
      mClosed = hub->onRewardedAdDidClosedWithResultEvent.Add([this](bool result) { Closed(result); });
    }
    auto* banners = Banners();
    // Remembers whether a banner was really up, so that Closed does not bring back one the game
    // had hidden itself.
    mHidBanner = banners && banners->IsActive();
    if (mHidBanner) banners->Hide();
    mPlaying = true;
    if (const auto overlay = NimboRewardedAdsButtons::Instance()) overlay->Open();
    // True means started, not finished; the end arrives later through the closed event.
    return true;
  }
  bool IsAdReady() override {
    LogInfo("VelkinEditorNimboRewardedAds::IsAdReady");
    return true;
  }
  bool IsAdPlaying() override {
    LogInfo("VelkinEditorNimboRewardedAds::IsAdPlaying");
    return mPlaying;
  }
  INimboRewardedAds* GetImplementation() override { return this; }
  void nimboStartedEvent() override { LogInfo("VelkinEditorNimboRewardedAds::nimboStartedEvent"); }

 private:
  static INimboBanners* Banners() {
    const auto manager = NIMBOMgr::Instance();
    return manager ? manager->GetBannersService() : nullptr;
  }
  void Closed(bool result) {
    // One subscription serves one showing; the next ShowAd makes a new one.
    mClosed.reset();
    LogInfo("VelkinEditorNimboRewardedAds closed with result {}", result);
    if (auto* banners = Banners(); banners && mHidBanner) banners->Show();
    mHidBanner = false;
    mPlaying = false;
  }

  bool mPlaying = false;
  bool mHidBanner = false;
  Subscription mClosed;
};

bool InDebugMode() {
  const auto manager = NIMBOMgr::Instance();
  return manager && manager->DebugMode();
}

}  // namespace

NimboRewardedAds::NimboRewardedAds(INimboServiceManager& sm)
    : _impl(
          MakeVariant<INimboRewardedAds, AndroidNimboRewardedAds, IphoneNimboRewardedAds, VelkinEditorNimboRewardedAds>(
              sm, "Platform not supported for NimboRewardedAds.")) {}

NimboRewardedAds::~NimboRewardedAds() = default;

bool NimboRewardedAds::ShowAd() {
  // Opening the panel does not replace the request: the variant is still asked below, and its
  // answer alone is returned.
  if (!_impl->IsAdReady() && InDebugMode()) {
    if (const auto overlay = NimboRewardedAdsButtons::Instance()) overlay->Open();
  }
  const auto hub = NimboEventSystem::Instance();
  // Sent before the video is asked for, so the music does not play into its start. A refusal takes
  // the pause back with the same caller value; after a success nothing here lifts it.
  if (hub) hub->PauseGameMusicEventNotification(kPlaysMusic, true, NimboEventSystem::MUSIC_PAUSE_CALLER_REWARDED_ADS);
  const bool shown = _impl->ShowAd();
  if (!shown && hub) {
    hub->PauseGameMusicEventNotification(kPlaysMusic, false, NimboEventSystem::MUSIC_PAUSE_CALLER_REWARDED_ADS);
  }
  return shown;
}

bool NimboRewardedAds::IsAdReady() {
  if (_impl->IsAdReady()) return true;
  // Outside debug mode the overlay is null and the answer stays false. In debug mode with the
  // panel's toggle on, a variant that says no still yields true.
  const auto overlay = InDebugMode() ? NimboRewardedAdsButtons::Instance() : nullptr;
  return overlay && overlay->ready;
}

bool NimboRewardedAds::IsAdPlaying() {
  if (_impl->IsAdPlaying()) return true;
  const auto overlay = InDebugMode() ? NimboRewardedAdsButtons::Instance() : nullptr;
  return overlay && overlay->playing;
}

void NimboRewardedAdsButtons::SendHub(const char* message) {
  if (const auto hub = NimboEventSystem::Instance()) hub->Object().Send(message, "");
}

void NimboRewardedAdsButtons::Open() {
  mVisible = true;
  // Counts as playing from the moment the panel opens, before "Will Show" is pressed.
  playing = true;
  if (const auto hub = NimboEventSystem::Instance()) {
    mClosed = hub->onRewardedAdDidClosedWithResultEvent.Add([this](bool result) { CloseWithResult(result); });
  }
  SendHub("BlockTouches");
}

// Reached from the hub's closed event and directly from the panel's X button. It undoes what Open
// did, including the block on touches, so the two must stay paired.
void NimboRewardedAdsButtons::CloseWithResult(bool result) {
  LogInfo("Rewarded:{}", result);
  mClosed.reset();
  mVisible = false;
  playing = false;
  SendHub("UnblockTouches");
}

void NimboRewardedAdsButtons::OnOverlay() {
  if (!mVisible) return;
  Overlay& overlay = Shared<Overlay>();
  const auto width = static_cast<float>(ScreenWidth());
  const float row = 44;
  const float left = width * 0.25f;
  const float span = width * 0.5f;
  // Seven rows of 44 starting at 40. On a screen 1080 wide the box starts at 270, is 540 wide and
  // ends at 348, which is also where the "Close" row ends.
  overlay.Box({left, 40, span, row * 7}, "Rewarded video");
  overlay.Label({left + 10, 40 + row, span - 20, row}, "Should Show -> Should Reward / Should Not Reward -> Close");
  // The toggle hands back its new state, which NimboRewardedAds::IsAdReady reads in debug mode.
  ready = overlay.Toggle({left + 10, 40 + row * 2, span / 2, row}, ready, "AdIsReady");
  // Returns at once, so the remaining buttons are not handled on a panel that has just been
  // hidden.
  if (overlay.Button({left + span - row - 10, 40 + row, row, row}, "X")) return CloseWithResult(false);
  if (overlay.Button({left + 10, 40 + row * 3, span - 20, row}, "Will Show")) SendHub("OnRewardedAdWillShow");
  if (overlay.Button({left + 10, 40 + row * 4, span - 20, row}, "Should Reward")) SendHub("OnRewardedAdShouldReward");
  if (overlay.Button({left + 10, 40 + row * 5, span - 20, row}, "Should Not Reward")) {
    SendHub("OnRewardedAdShouldNotReward");
  }
  if (overlay.Button({left + 10, 40 + row * 6, span - 20, row}, "Close")) {
    // Playing ends here, but the panel stays on screen until CloseWithResult runs.
    playing = false;
    SendHub("OnRewardedAdDidClose");
  }
}

}  // namespace glimmora
