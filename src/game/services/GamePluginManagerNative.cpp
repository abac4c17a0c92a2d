// The facade's operations that wait for the device: alerts, the album, sharing and the parental gate.
#include "ZuliCommon/GlobalCommon/ZuliCommonAndroid.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "ZuliCommon/GlobalCommon/ZuliTextureRefData.h"
#include "engine/assets/Files.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/ui/Localization.h"
#include "game/services/GamePluginManager.h"

namespace glimmora {
namespace {

// Off Android the device's answer is played after this long.
constexpr float kSimulatedAnswerSeconds = 1;
// How long a social share waits for the plug-in's report before it counts as failed.
constexpr double kShareReportSeconds = 5;
// Album pictures are named after the photo with one of these numbers.
constexpr int kAlbumPictureNames = 20;
// Relative to the folder that contains the data folder.
constexpr char kEditorAlbumPicture[] = "Assets/Game/UIs/dress_bg.png";

constexpr char kProcessingKey[] = "txt_loading_info_processing";
constexpr char kPromptTitleKey[] = "txt_prompt_title_info";
constexpr char kPromptOkKey[] = "txt_prompt_button_ok";
constexpr char kAlbumSucceedKey[] = "txt_prompt_info_share_photo_album_succeed";
constexpr char kAlbumFailedKey[] = "txt_prompt_info_share_photo_album_failed";

double Now() { return World::Current().Time(); }

}  // namespace

// Must run before an operation registers or sends anything. The album and share loops wait only
// while the result is None, so one left from an earlier operation would end them at once. The
// picked path is not part of this and is cleared separately.
void GamePluginManager::ResetOutcome() {
  mProcessResult = ProcessResult::None;
  mProcessResultInfo.clear();
}

// Shows the alert and waits until one of the two handlers below clears mAlertViewIsShowing. It
// leaves mProcessResult alone, so a share's outcome survives the alert that announces it.
Routine GamePluginManager::AlertViewShow(std::string title, std::string content, std::string buttonTitle,
                                         std::string otherButtonTitle, Answer otherButtonClicked) {
  LogInfo("GamePluginManager->AlertViewShow: {}, {}, {}, {}", title, content, buttonTitle, otherButtonTitle);
  NativeDialogs& dialogs = CurrentDevice().Dialogs();
  dialogs.onAlertButtonClicked.Add(this, &GamePluginManager::AlertViewButtonClicked);
  dialogs.onAlertCancelled.Add(this, &GamePluginManager::AlertViewCancelled);
  // Raised before the alert is shown; raising it afterwards could overwrite an answer that arrived
  // during the call, and the wait would not end.
  mAlertViewIsShowing = true;
  dialogs.ShowAlert(title, content, buttonTitle, otherButtonTitle);
  if (IsAndroid()) {
    while (mAlertViewIsShowing) co_await EndOfFrame();
  } else {
    co_await Seconds(kSimulatedAnswerSeconds);
    // With two buttons the simulated answer picks either at random, so both paths get exercised.
    // An empty second title means there is only one button to press.
    const bool first = otherButtonTitle.empty() || RandomFloat() < 0.5f;
    AlertViewButtonClicked(first ? buttonTitle : otherButtonTitle);
  }
  // Each call adds its handlers anew, so they have to come off again or the next alert would be
  // registered on top of them.
  dialogs.onAlertButtonClicked.Remove(this, &GamePluginManager::AlertViewButtonClicked);
  dialogs.onAlertCancelled.Remove(this, &GamePluginManager::AlertViewCancelled);
  // An empty optional differs from every string, which is why a dismissed alert answers true. The
  // buttons are told apart by title alone, so two equal titles would both answer false.
  if (otherButtonClicked) otherButtonClicked(mAlertViewClickedButtonTitle != buttonTitle);
}

void GamePluginManager::AlertViewButtonClicked(const std::string& buttonTitle) {
  LogInfo("{}GamePluginManager->AlertViewButtonClicked: {}", World::Current().FrameNumber(), buttonTitle);
  mAlertViewClickedButtonTitle = buttonTitle;
  mAlertViewIsShowing = false;
}

void GamePluginManager::AlertViewCancelled() {
  LogInfo("{}GamePluginManager->AlertViewCancelled. ", World::Current().FrameNumber());
  // The missing title is what marks a dismissal for the comparison in AlertViewShow.
  mAlertViewClickedButtonTitle.reset();
  mAlertViewIsShowing = false;
}

// Waits for one of the two chooser handlers to set mProcessResult, then turns the stored path into
// a texture reference for the callback.
Routine GamePluginManager::PhotoAlbumPickImage(float /*positionX*/, float /*positionY*/, PickedImage picked) {
  ResetOutcome();
  mPickedImagePath.reset();
  NativeDialogs& dialogs = CurrentDevice().Dialogs();
  dialogs.onAlbumChooserSucceeded.Add(this, &GamePluginManager::PhotoAlbumChooserSucceededEvent);
  dialogs.onAlbumChooserCancelled.Add(this, &GamePluginManager::PhotoAlbumChooserCancelledEvent);
  // Runs from 1 to 19 and then to 0, so the twenty-first pick uses the name of the first again.
  mLastAlbumImageId = (mLastAlbumImageId + 1) % kAlbumPictureNames;
  dialogs.PickFromAlbum(StemOf(mScreenshotPath) + std::to_string(mLastAlbumImageId));
  if (IsAndroid()) {
    while (mProcessResult == ProcessResult::None) co_await EndOfFrame();
  } else {
    co_await Seconds(kSimulatedAnswerSeconds);
    const std::string& data = CurrentDevice().Facts().dataFolder;
    // Keeps the data folder's path up to and including its last slash: "/work/Assets" becomes
    // "/work/", to which the picture's path is added. Without a slash, rfind gives npos, adding 1
    // wraps to 0, and the picture's path stands alone.
    PhotoAlbumChooserSucceededEvent(data.substr(0, data.rfind('/') + 1) + kEditorAlbumPicture);
  }
  dialogs.onAlbumChooserSucceeded.Remove(this, &GamePluginManager::PhotoAlbumChooserSucceededEvent);
  dialogs.onAlbumChooserCancelled.Remove(this, &GamePluginManager::PhotoAlbumChooserCancelledEvent);
  std::shared_ptr<ZuliTextureRefData> texture;
  // A cancelled or failed pick leaves the texture null, and the callback still runs with it.
  if (mProcessResult == ProcessResult::ProcessSucceed) {
    const std::string url = ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings::LocalPathProtocalHeader() +
                            mPickedImagePath.value_or("");
    texture = std::make_shared<ZuliTextureRefData>(url, -1);
  }
  if (picked) picked(texture);
}

void GamePluginManager::PhotoAlbumChooserSucceededEvent(const std::string& imagePath) {
  LogInfo("GamePluginManager->PhotoAlbumChooserSucceededEvent: {}", imagePath);
  mPickedImagePath = imagePath;
  // A chooser that reports success without a path counts as failed, so no texture is made from an
  // empty address.
  mProcessResult = imagePath.empty() ? ProcessResult::ProcessFailed : ProcessResult::ProcessSucceed;
}

void GamePluginManager::PhotoAlbumChooserCancelledEvent() {
  LogInfo("GamePluginManager->PhotoAlbumChooserCancelledEvent");
  mProcessResult = ProcessResult::ProcessCancelled;
}

// Saving happens before the wait, but the outcome stays None until the next frame, when the toast
// appears too.
Routine GamePluginManager::PhotoAlbumSaveImage(std::string imagePath) {
  ResetOutcome();
  const bool saved = CurrentDevice().Dialogs().SaveToGallery(imagePath, StemOf(imagePath));
  co_await NextFrame();
  mProcessResult = saved ? ProcessResult::ProcessSucceed : ProcessResult::ProcessFailed;
  ShowPromptMessage(saved ? Localized(kAlbumSucceedKey) : Localized(kAlbumFailedKey) + "\n" + mProcessResultInfo);
}

// Hands the mail to the composer without waiting for the user. The outcome therefore stays None,
// and the indicator only covers the call itself.
Routine GamePluginManager::ShareContentByMail(std::string imagePath, std::string title, std::string content,
                                              bool isHtml, std::string toAddress) {
  StartActivityIndicator(Localized(kProcessingKey));
  ResetOutcome();
  CurrentDevice().Dialogs().ShowMailComposer(
      {.recipient = toAddress, .subject = title, .body = content, .bodyIsHtml = isHtml, .attachmentPath = imagePath});
  StopActivityIndicator();
  co_return;
}

Routine GamePluginManager::ShareContentByFacebook(std::string imagePath, std::string /*title*/, std::string content) {
  // Only the plug-in call and the text keys differ between networks; ShareSocially does the rest.
  const Network facebook{&ZuliCommonAndroid::ShareContentByFacebook, "txt_prompt_info_share_facebook_succeed",
                         "txt_prompt_info_share_facebook_failed", "txt_prompt_info_share_facebook_cancelled"};
  Routine share = ShareSocially(facebook, std::move(imagePath), std::move(content));
  co_await share;
}

Routine GamePluginManager::ShareContentBySinaWeibo(std::string imagePath, std::string /*title*/, std::string content) {
  const Network weibo{&ZuliCommonAndroid::ShareContentBySinaWeibo, "txt_prompt_info_share_sinaweibo_succeed",
                      "txt_prompt_info_share_sinaweibo_failed", "txt_prompt_info_share_sinaweibo_cancelled"};
  Routine share = ShareSocially(weibo, std::move(imagePath), std::move(content));
  co_await share;
}

// Takes its parameters by value because a coroutine keeps copies of them across its waits, whereas
// a reference would depend on the caller's variable staying alive.
Routine GamePluginManager::ShareSocially(Network network, std::string imagePath, std::string content) {
  StartActivityIndicator(Localized(kProcessingKey));
  ResetOutcome();
  // Subscribed before sending, so that a report made during the send call is not missed.
  Subscription succeeded = ZuliCommonAndroid::AddShareContentSucceeded([this] { ShareContentSucceed(); });
  Subscription cancelled = ZuliCommonAndroid::AddShareContentCancelled([this] { ShareContentCancelled(); });
  Subscription failed =
      ZuliCommonAndroid::AddShareContentFailed([this](const std::string& error) { ShareContentFailed(error); });
  network.send(imagePath, content);
  if (IsAndroid()) {
    // A share sent at second 12 is given up at 17. The loop checks once a frame, so it can end
    // slightly later.
    const double giveUp = Now() + kShareReportSeconds;
    while (mProcessResult == ProcessResult::None && Now() < giveUp) co_await EndOfFrame();
    // A timeout becomes an ordinary failure with an empty error, so the result is never None from
    // here on.
    if (mProcessResult == ProcessResult::None) ShareContentFailed({});
  } else {
    co_await Seconds(kSimulatedAnswerSeconds);
    ShareContentSucceed();
  }
  // Dropped before the alert opens, so that a late report cannot change an outcome that is already
  // being shown.
  succeeded.reset();
  cancelled.reset();
  failed.reset();
  StopActivityIndicator();
  // The empty second title gives an alert with one button, and no callback is passed because its
  // answer decides nothing.
  Routine alert = AlertViewShow(Localized(kPromptTitleKey), ShareResultText(network), Localized(kPromptOkKey), {});
  co_await alert;
}

// Expects a finished share. The default branch stands for success, and None would land there as
// well, which ShareSocially rules out beforehand.
std::string GamePluginManager::ShareResultText(const Network& network) const {
  switch (mProcessResult) {
    case ProcessResult::ProcessCancelled:
      return Localized(network.cancelledKey);
    case ProcessResult::ProcessFailed:
      return Localized(network.failedKey) + "\n" + mProcessResultInfo;
    default:
      return Localized(network.succeedKey);
  }
}

void GamePluginManager::ShareContentSucceed() {
  LogInfo("GamePluginManager->ShareContentSucceed.");
  mProcessResult = ProcessResult::ProcessSucceed;
}

void GamePluginManager::ShareContentCancelled() {
  LogInfo("GamePluginManager->ShareContentCancelled.");
  mProcessResult = ProcessResult::ProcessCancelled;
}

void GamePluginManager::ShareContentFailed(const std::string& error) {
  LogInfo("GamePluginManager->ShareContentFailed: {}", error);
  mProcessResult = ProcessResult::ProcessFailed;
  // Kept for ShareResultText, which puts it on the line below the failure text.
  mProcessResultInfo = error;
}

Routine GamePluginManager::PassParentalGate(std::shared_ptr<bool> passed) {
  *passed = !IsParentalGateEnabled();
  if (*passed) co_return;
  // The callback holds its own share of `passed`, so the flag outlives a caller that lets go of it
  // during the wait.
  Routine gate = ShowParentalGate([passed](bool verified) { *passed = verified; });
  co_await gate;
}

Routine GamePluginManager::ShowParentalGate(Answer ended) {
  ResetOutcome();
  co_await NextFrame();
  ParentalGateVerifyFinished(true);
  if (ended) ended(mProcessResult == ProcessResult::ProcessSucceed);
}

// Translates the verdict into the shared outcome, from which ShowParentalGate takes its answer.
void GamePluginManager::ParentalGateVerifyFinished(bool isVerified) {
  LogInfo("GamePluginManager->ParentalGateClosed: {}", isVerified ? "True" : "False");
  mProcessResult = isVerified ? ProcessResult::ProcessSucceed : ProcessResult::ProcessFailed;
}

}  // namespace glimmora
