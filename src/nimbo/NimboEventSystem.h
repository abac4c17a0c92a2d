#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "nimbo/INimboServiceManager.h"
#include "nimbo/NimboSingleton.h"

namespace glimmora {

class Mailbox;
class Sound;

// The receiving end of the publisher's SDK, on the object "NimboEventSystem". The SDK calls its handlers by name with
// one text, and the engine delivers them on the main thread; the hub turns them into events. While SDK content is on
// screen it keeps the game's touches blocked. Events may be subscribed and left on any thread.
class NimboEventSystem final : public NimboSingleton<NimboEventSystem> {
 public:
  static constexpr char kObjectName[] = "NimboEventSystem";
  static constexpr char MUSIC_PAUSE_CALLER_LOC_MGR[] = "locMgr";
  static constexpr char MUSIC_PAUSE_CALLER_SPLASH[] = "splash";
  static constexpr char MUSIC_PAUSE_CALLER_REWARDED_ADS[] = "rewardedAds";

  using Location = ConcurrentEvent<const std::string&, std::int64_t>;
  using Signal = ConcurrentEvent<>;
  using Flag = ConcurrentEvent<bool>;
  using TextCallback = std::function<void(const std::string&)>;

  Signal onNimboReady;
  ResumeEvent onResumeEvent;
  Signal onConfigurationReady;
  Signal OnGLDReady;
  Signal onConfigurationLoaded;
  Signal onConfigurationLoadedEvent;
  Location onLocationLoadedEvent;
  ConcurrentEvent<const std::string&, const std::string&> onLocationFailedEvent;
  Location onShownEvent;
  Location onShownFailedEvent;
  Location onClosedEvent;
  Signal onRewardedAdIsReadyEvent;
  Signal onRewardedAdIsNotReadyEvent;
  Signal onRewardedAdWillShowEvent;
  Flag onRewardedAdDidClosedWithResultEvent;
  Signal onSplashAdded;
  Signal onSplashRemoved;
  Flag pauseGameMusicEvent;
  ConcurrentEvent<const std::shared_ptr<Sound>&> onPlaySoundEvent;
  Signal onStartAnimationEndedEvent;
  Signal onBannerShownEvent;
  Signal onBannerFailedEvent;
  Signal onBannerConfigurationUpdateEvent;
  Signal onBannerWillDisplayEvent;
  Signal onBannerCloseEvent;
  Signal onBannerHiddenEvent;
  Flag OnBlockTouchesEvent;
  Flag onBlockTouches;
  ConcurrentEvent<const std::vector<std::string>&, const std::vector<bool>&> OnRequestPermissionsResultEvent;
  ConcurrentEvent<const std::vector<std::string>&, CDPReason> OnCDPStoreChangeEvent;
  ConcurrentEvent<const std::vector<std::string>&> OnCDPUpdateEvent;
  ConcurrentEvent<const std::string&, const nlohmann::json&> OnRequestEngagementCompleteEvent;
  ConcurrentEvent<ConsentFormType> OnRemoteConsentModeReadyEvent;
  Flag onSocialAuthenticate;
  Signal onSocialSignOut;

  // The answering functions of two queries; they may be set and called on any thread.
  void SetOnGetSceneName(std::function<std::optional<std::string>()> answer);
  void SetOnGetPlayerScore(std::function<int()> answer);
  // -1 when nothing answers.
  int CallGetPlayerScore();

  // Pauses or resumes the game's music for one caller; a resume reaches the game only once every caller resumed.
  void PauseGameMusicEventNotification(std::int64_t attributes, bool pause, const std::string& caller);
  void NotifyOnSocialAuthenticate(bool result) { onSocialAuthenticate.Raise(result); }
  void CallSocialSignOutEvent() { onSocialSignOut.Raise(); }
  RunningRoutine ExecCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }

  // Tells the native side where to send its messages, after the native start.
  static void RegisterNativeCallbacksAfterNimboInitialization();
  static void RegisterNativeCallback(const std::string& message, const std::shared_ptr<TextCallback>& callback);
  static void UnregisterNativeCallback(const std::string& message, const std::shared_ptr<TextCallback>& callback);
  // The direct native entries, safe on any thread: what touches the game runs on the main thread.
  static void NimboEventCallbackFromNative(const std::optional<std::string>& message,
                                           const std::optional<std::string>& text);
  static std::optional<std::string> NimboEventCallbackFromNativeWithReturn(const std::string& methodName,
                                                                           const std::optional<std::string>& text);

  // How the synchronous path reaches a handler. Handlers that answer a text answer on the calling thread; the others
  // are posted to the main thread, with the text when it is not empty.
  enum class SyncCall { Posted, Answered, NotFound, WrongArguments };
  static SyncCall CallSyncHandler(const std::string& methodName, const std::optional<std::string>& message,
                                  std::optional<std::string>& answer);
  // Where the native side's calls go. Set on the main thread, at the start.
  static void SetMailbox(std::shared_ptr<Mailbox> mailbox);

 protected:
  void OnWake() override;
  void OnFrame() override;
  bool OnMessage(std::string_view message, const std::string& text) override;

 private:
  struct Handler;
  static const std::vector<Handler>& Handlers();
  static const Handler* FindHandler(std::string_view name);

  void Block();
  void Unblock();
  void ReBlockIfNeeded();
  void RecordCameras();

  std::optional<std::string> OnNIMBOReady(const std::string& text);
  std::optional<std::string> OnConfigurationReady(const std::string& text);
  std::optional<std::string> OnConfigurationLoaded(const std::string& text);
  std::optional<std::string> OnLocMgrConfigurationLoaded(const std::string& text);
  std::optional<std::string> OnRemoteConsentModeReady(const std::string& text);
  std::optional<std::string> OnLocationLoaded(const std::string& text);
  std::optional<std::string> OnLocationFailed(const std::string& text);
  std::optional<std::string> OnShown(const std::string& text);
  std::optional<std::string> OnShownFailed(const std::string& text);
  std::optional<std::string> OnClosed(const std::string& text);
  std::optional<std::string> OnRewardedAdIsReady(const std::string& text);
  std::optional<std::string> OnRewardedAdIsNotReady(const std::string& text);
  std::optional<std::string> OnRewardedAdWillShow(const std::string& text);
  std::optional<std::string> OnRewardedAdDidClose(const std::string& text);
  std::optional<std::string> OnRewardedAdShouldReward(const std::string& text);
  std::optional<std::string> OnRewardedAdShouldNotReward(const std::string& text);
  std::optional<std::string> OnRewardedAdDidCloseWithResult(const std::string& text);
  std::optional<std::string> OnSplashAdded(const std::string& text);
  std::optional<std::string> OnSplashRemoved(const std::string& text);
  std::optional<std::string> onPlaySound(const std::string& text);
  std::optional<std::string> onStartAnimationEnded(const std::string& text);
  std::optional<std::string> onBannerFailed(const std::string& text);
  std::optional<std::string> onPaused(const std::string& text);
  std::optional<std::string> onResumed(const std::string& text);
  std::optional<std::string> onStop(const std::string& text);
  std::optional<std::string> onStart(const std::string& text);
  std::optional<std::string> OnNativeAndroidDestroy(const std::string& text);
  std::optional<std::string> applicationWillResignActive(const std::string& text);
  std::optional<std::string> OnResumeEvent(const std::string& text);
  std::optional<std::string> OnPermissionsRequestResult(const std::string& text);
  std::optional<std::string> OnCDPStoreChange(const std::string& text);
  std::optional<std::string> OnCDPUpdate(const std::string& text);
  std::optional<std::string> OnRequestEngagementComplete(const std::string& text);
  std::optional<std::string> OnGetSceneName(const std::string& text);
  static std::optional<std::string> SceneNameAnswer();
  std::optional<std::string> BlockTouches(const std::string& text);
  std::optional<std::string> UnblockTouches(const std::string& text);

  // The location messages' common steps.
  void ReadLocation(std::string_view message, const std::string& text, const char* fallback, std::string& location,
                    std::int64_t& attributes);
  void Resume(AppLifeCycleResumeState state);
  Routine RaiseResumeAtFrameEnd(AppLifeCycleResumeState state);
  Routine LoadAppShelfSound(std::string path);
  void LogDebug(std::string_view line) const;

  bool _touchesBlocked = false;
  std::vector<std::pair<Ref<Camera>, LayerMask>> _cameraEventMasks;
  std::vector<Ref<CanvasGroup>> _addedCanvasGroupsComponenets;
  std::vector<Ref<CanvasGroup>> _existedCanvasGroupsComponenets;
  int _numOfCameras = -1;
  const void* _firstCameraId = nullptr;
  std::string _prevLevelName;
  bool _levelKnown = false;
  int _levelWasLoaded = 0;

  std::map<std::string, bool> _musicPauseDic;
  bool rwClosed = false;
  bool rwGotResult = false;
  bool rewardedResult = false;
  bool rwDidShow = false;
};

}  // namespace glimmora
