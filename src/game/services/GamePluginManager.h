#pragma once

#include <functional>
#include <optional>

#include "engine/core/SceneObject.h"

namespace glimmora {

class BusyOverlay;
class ZuliTextureRefData;

enum class GameLanguage { English, ChineseSimplified, Japanese, Korean, ChineseTraditional, Russia };

// The game's one doorway to the device's services. Callers run its routines on their own components, and one at a
// time, since they share one outcome. Off Android those that wait for the device answer after a second.
class GamePluginManager final : public Component {
 public:
  enum class ProcessResult { None, ProcessSucceed, ProcessFailed, ProcessCancelled };
  using Answer = std::function<void(bool)>;
  using PickedImage = std::function<void(std::shared_ptr<ZuliTextureRefData>)>;

  static constexpr char kObjectName[] = "Main Plugin Manager";

  // The single instance, made with its settings at first use.
  static Ref<GamePluginManager> ShareManager();

  // Chooses the language and starts the analytics session, once in a run.
  void Init();
  void Clean();
  // The game has no notifications, and shows its other apps elsewhere.
  void InitLocalNotifications(bool /*cancelAllOldOnes*/) {}
  void CleanLocalNotifications() {}
  void ShowMoreApps(bool /*show*/) {}
  // The main controller hands down its photo path, after which album pictures are named.
  void SetScreenshotPath(std::string path) { mScreenshotPath = std::move(path); }

  bool IsParentalGateEnabled() const { return false; }
  bool IsSocialAvailable() const { return true; }
  bool IsGFWCustomized() const { return false; }
  bool IsPromotionEnabled() const { return true; }
  bool ShouldCleanAssetsAfterSceneExited() const { return true; }
  bool IsMoreGameEnabled() const { return !mAppMoreGamesLinkUrl.empty(); }
  bool IsAppStoreUrlLinkForceOutSide() const { return kIsAmazonAppStore; }
  GameLanguage Language() const { return mLanguage; }
  // The language of an Android code such as "ja_JP".
  static GameLanguage LanguageOfCode(std::string_view code);
  // True in the frame in which the back key is released.
  bool BackKeyIsTouched() const;
  float ScreenshotScaleRatio() const;

  std::string AppLink() const;
  std::string AppHyperlink() const;
  void ShowForParents() const;
  void ShowTermsOfUse() const;
  void WebViewShowContest() const;
  void WebViewShowMoreGames() const;
  void WebViewShowFacebook() const;
  void WebViewShowAppUrl(const std::string& appUrl, const std::string& webUrl) const;

  void ActivitiesTimeCountNotWithPara(const std::string& events) const;
  void EndActivitiesTimeCountNotWithPara(const std::string& events) const;
  void ActivitiesNumberCountNotWithPara(const std::string& events) const;
  void ActivitiesNumberCount(const std::string& events, const std::vector<std::string>& parameters) const;
  void ActivitiesTimeCount(const std::vector<std::string>& parameters) const;
  void EndActivitiesTimeCount(const std::vector<std::string>& parameters) const;

  // Fills in whichever of the two names is still empty.
  void CheckWebCamDeviceAvailable();
  const std::string& ForeWebCamDeviceName() const { return mForeWebCamDeviceName; }
  const std::string& BackWebCamDeviceName() const { return mBackWebCamDeviceName; }
  bool FrontFacingCameraIsReversed() const;
  bool BackFacingCameraIsReversed() const;

  void StartActivityIndicator(std::string text);
  void StopActivityIndicator();
  bool IndicatorIsShowing() const { return mIndicatorIsShowing; }
  void ShowPromptMessage(const std::string& message, float duration = 0) const;

  // The answer is false for the first button, and true for the other one and for a dismissed alert.
  Routine AlertViewShow(std::string title, std::string content, std::string buttonTitle, std::string otherButtonTitle,
                        Answer otherButtonClicked = {});
  // The answer is null when no picture was chosen. The screen position of the caller's button is not used.
  Routine PhotoAlbumPickImage(float positionX, float positionY, PickedImage picked);
  Routine PhotoAlbumSaveImage(std::string imagePath);
  Routine ShareContentByMail(std::string imagePath, std::string title, std::string content, bool isHtml,
                             std::string toAddress);
  // These end with an alert. A share that gets no report in five seconds has failed.
  Routine ShareContentByFacebook(std::string imagePath, std::string title, std::string content);
  Routine ShareContentBySinaWeibo(std::string imagePath, std::string title, std::string content);
  void ShareContentCancelledByUser() { ShareContentCancelled(); }
  // The answer tells whether the gate was passed.
  Routine ShowParentalGate(Answer ended);
  // Sets `passed` at once where the parental gate is off, and otherwise once the gate has been answered.
  Routine PassParentalGate(std::shared_ptr<bool> passed);

  ProcessResult Outcome() const { return mProcessResult; }

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  // The studio plug-in's call for one social network, and the keys of its result texts.
  struct Network {
    void (*send)(const std::string& imagePath, const std::string& text);
    const char* succeedKey;
    const char* failedKey;
    const char* cancelledKey;
  };

  static constexpr bool kIsAmazonAppStore = false;

  void InitAppSettings();
  void InitLanguage();

  void ResetOutcome();
  Routine ShareSocially(Network network, std::string imagePath, std::string content);
  std::string ShareResultText(const Network& network) const;
  void AlertViewButtonClicked(const std::string& buttonTitle);
  void AlertViewCancelled();
  void PhotoAlbumChooserSucceededEvent(const std::string& imagePath);
  void PhotoAlbumChooserCancelledEvent();
  void ShareContentSucceed();
  void ShareContentCancelled();
  void ShareContentFailed(const std::string& error);
  void ParentalGateVerifyFinished(bool isVerified);

  GameLanguage mLanguage = GameLanguage::English;
  std::string mAppLinkUrl;
  std::string mAppContestLinkUrl;
  std::string mAppMoreGamesLinkUrl;
  std::string mAppLikeFacebookAppUrl;
  std::string mAppLikeFacebookWebUrl;
  std::string mFlurryApiKey;
  int mLastAlbumImageId = 0;
  std::string mScreenshotPath;

  ProcessResult mProcessResult = ProcessResult::None;
  std::string mProcessResultInfo;
  std::optional<std::string> mPickedImagePath;
  bool mAlertViewIsShowing = false;
  std::optional<std::string> mAlertViewClickedButtonTitle;
  bool mIndicatorIsShowing = false;
  Ref<BusyOverlay> mIndicator;

  std::string mForeWebCamDeviceName;
  std::string mBackWebCamDeviceName;
};

}  // namespace glimmora
