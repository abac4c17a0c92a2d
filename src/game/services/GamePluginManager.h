#pragma once

#include <optional>

#include "engine/core/SceneObject.h"

namespace glimmora {

inline namespace ZuliCommon {
inline namespace GlobalCommon {
class ZuliTextureRefData;
}
}  // namespace ZuliCommon

class BusyOverlay;

enum class GameLanguage { English, ChineseSimplified, Japanese, Korean, ChineseTraditional, Russia };

// The game's one doorway to the device's services. Callers run its routines on their own components, and one at a
// time, since they share one outcome. Off Android those that wait for the device answer after a second.
class GamePluginManager final : public Component {
 public:
  enum class ProcessResult { None, ProcessSucceed, ProcessFailed, ProcessCancelled };
  using Answer = std::function<void(bool)>;
  using PickedImage = std::function<void(std::shared_ptr<ZuliTextureRefData>)>;

  // The single instance, made at first use.
  static Ref<GamePluginManager> ShareManager();

  // Chooses the language and starts the cross-promotion and the analytics session, once in a run.
  void Init();
  void Clean();
  // The game has no notifications, and shows its other apps elsewhere.
  void InitLocalNotifications(bool /*cancelAllOldOnes*/) {}
  void CleanLocalNotifications() {}
  void ShowMoreApps(bool /*show*/) {}
  // Pictures from the album are named after this file.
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
  void ShowPromptMessage(const std::string& message, float duration = 0) const;

  // The answer is false for the first button, and true for the other one and for a dismissed alert.
  Routine AlertViewShow(std::string title, std::string content, std::string buttonTitle, std::string otherButtonTitle,
                        Answer otherButtonClicked = {});
  // The answer is null when no picture was chosen.
  Routine PhotoAlbumPickImage(PickedImage picked);
  Routine PhotoAlbumSaveImage(std::string imagePath);
  Routine ShareContentByMail(std::string imagePath, std::string title, std::string content, bool isHtml,
                             std::string toAddress);
  // These end with an alert. A share that gets no report in five seconds has failed.
  Routine ShareContentByFacebook(std::string imagePath, std::string title, std::string content);
  Routine ShareContentBySinaWeibo(std::string imagePath, std::string title, std::string content);
  void ShareContentCancelledByUser() { ShareContentCancelled(); }
  // The answer tells whether the gate was passed.
  Routine ShowParentalGate(Answer ended);

 private:
  using SendShare = void (*)(const std::string& imagePath, const std::string& text);

  static constexpr bool kIsAmazonAppStore = false;

  void OnWake() override;
  void OnStart() override;

  void InitAppSettings();
  void InitLanguage();

  void ResetOutcome();
  Routine ShareSocially(std::string network, SendShare send, std::string imagePath, std::string content);
  Routine AwaitShareReport(SendShare send, std::string imagePath, std::string content);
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
  std::string mScreenshotPath;
  std::string mForeWebCamDeviceName;
  std::string mBackWebCamDeviceName;
  int mLastAlbumImageId = 0;

  ProcessResult mProcessResult = ProcessResult::None;
  std::string mProcessResultInfo;
  std::string mPickedImagePath;
  bool mAlertViewIsShowing = false;
  std::optional<std::string> mAlertViewClickedButtonTitle;
  Ref<BusyOverlay> mIndicator;
};

}  // namespace glimmora
