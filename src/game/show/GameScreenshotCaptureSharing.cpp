/*
 * Turns a tap on a button of the preview popup into a mail, a social post, a system share sheet or
 * an album save. A tap starts one routine, and mContentIsShareing stays set until that routine
 * ends, so further taps are dropped meanwhile. Mail, contest and the two social networks pass the
 * parental gate first; the share sheet and the album do not. An album save that lacks the storage
 * permission carries on outside the routine: the player's answer sets a flag under mLock, and
 * OnAfterFrame starts the save from it.
 */
#include "ZuliCommon/GlobalCommon/ZuliUITransitionPlayer.h"
#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "game/services/GamePluginManager.h"
#include "game/services/ShareManager.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "game/show/GameScreenshotCapture.h"
#include "nimbo/AndroidPermissionsWrapper.h"

namespace glimmora {

namespace {

// What the player is told when there is no photo to save or share.
std::string FailureTextOf(GameButtonId buttonId) {
  // Mail, contest and the share sheet have no text of their own, so they fall to the album's.
  switch (buttonId) {
    case GameButtonId::Share_Facebook:
      return "txt_prompt_info_share_facebook_failed";
    case GameButtonId::Share_SinaWeibo:
      return "txt_prompt_info_share_sinaweibo_failed";
    default:
      return "txt_prompt_info_share_photo_album_failed";
  }
}

// The localised text, or empty when the key has none.
std::string TextOf(const std::string& key) {
  std::string text = Localized(key);
  // A text equal to its key counts as missing, so a raw key never ends up in a message the player
  // sends.
  return text == key ? std::string() : text;
}

// A missing text drops the link too: "Look" and "L" give "Look L", but an empty text stays empty.
std::string WithLink(const std::string& key, const std::string& link) {
  const std::string text = TextOf(key);
  return text.empty() ? text : text + " " + link;
}

AndroidPermissionsWrapper* Permissions() { return AndroidPermissionsWrapper::Instance(); }

bool StorageIsGranted() {
  auto* wrapper = Permissions();
  // Both permissions are needed, and a null wrapper counts as not granted.
  return wrapper && wrapper->CheckSelfPermission(kReadStoragePermission) &&
         wrapper->CheckSelfPermission(kWriteStoragePermission);
}

// The parental gate stands before these.
bool IsGatedShare(GameButtonId id) {
  return id == GameButtonId::Share_Mail || id == GameButtonId::Share_Contest || id == GameButtonId::Share_Facebook ||
         id == GameButtonId::Share_SinaWeibo;
}

// These are the buttons that need the photo on disk. ShareContentByButton does nothing for other
// ids.
bool IsShareButton(GameButtonId id) {
  return IsGatedShare(id) || id == GameButtonId::Share_PhotoAlbum || id == GameButtonId::Share_Btn;
}

}  // namespace

// The buttons

void GameScreenshotCapture::OnPreviewPopupButtonClicked(Button& button) {
  if (!mPreviewPopupIsShowing || mContentIsShareing) return;
  // A button that carries no sprite id is ignored.
  const auto* identified = dynamic_cast<const GameUISpriteIDButton*>(&button);
  if (identified) StartRoutine(ShareContentByButton(identified->ButtonId()));
}

void GameScreenshotCapture::OnPreviewPopupButtonPressed(Button& button, bool isDown) {
  // The pressed look follows the same condition as the click, so a button that would not react
  // does not look pressed.
  if (mPreviewPopupIsShowing && !mContentIsShareing) button.SetPressed(isDown);
}

Routine GameScreenshotCapture::ShareContentByButton(GameButtonId buttonId) {
  mContentIsShareing = true;
  // This check comes before the gate, so the player never has to pass it for a photo that is not
  // there.
  if (!mPhotoIsWritten && IsShareButton(buttonId)) {
    ReportMissingPhoto(buttonId);
  } else if (IsGatedShare(buttonId)) {
    auto share = VerifyParentalGateAndShareContentByButton(buttonId);
    co_await share;
  } else if (buttonId == GameButtonId::Share_Btn) {
    if (const auto sheet = ShareManager::Instance()) {
      sheet->ShareScreenShot(mMainController->ScreenshotPath(), "subject", "text", "choose share method");
    }
  } else if (buttonId == GameButtonId::Share_PhotoAlbum) {
    // This does not wait for the album: the save or the permission request goes on after
    // mContentIsShareing is cleared.
    SavePhoto(mMainController->ScreenshotPath());
  }
  mContentIsShareing = false;
}

Routine GameScreenshotCapture::VerifyParentalGateAndShareContentByButton(GameButtonId buttonId) {
  // The gate writes its answer through this shared value. It starts as false, so a gate that ends
  // without an answer shares nothing.
  const auto passed = std::make_shared<bool>(false);
  Routine gate = mPluginManager->PassParentalGate(passed);
  co_await gate;
  if (!*passed) co_return;
  auto share = ShareByButton(buttonId);
  co_await share;
}

Routine GameScreenshotCapture::ShareByButton(GameButtonId buttonId) {
  const std::string path = mMainController->ScreenshotPath();
  auto& facade = *mPluginManager;
  if (buttonId == GameButtonId::Share_Mail) {
    const std::string content = TextOf("txt_share_mail_content");
    // The link and the line break are added only to a text that exists; an empty content stays
    // empty.
    auto share =
        facade.ShareContentByMail(path, Localized("txt_share_mail_title"),
                                  content.empty() ? content : content + " " + facade.AppHyperlink() + "<br>", true, "");
    co_await share;
  } else if (buttonId == GameButtonId::Share_Contest) {
    // Unlike the plain mail, this one has a localised recipient and carries no app link.
    auto share =
        facade.ShareContentByMail(path, Localized("txt_share_contest_title"), TextOf("txt_share_contest_content"), true,
                                  Localized("txt_share_contest_toaddress"));
    co_await share;
  } else if (buttonId == GameButtonId::Share_Facebook) {
    auto share = facade.ShareContentByFacebook(path, Localized("txt_share_facebook_title"),
                                               WithLink("txt_share_facebook_content", facade.AppLink()));
    co_await share;
  } else if (buttonId == GameButtonId::Share_SinaWeibo) {
    auto share = facade.ShareContentBySinaWeibo(path, Localized("txt_share_sinaweibo_title"),
                                                WithLink("txt_share_sinaweibo_content", facade.AppLink()));
    co_await share;
  }
}

// The album

void GameScreenshotCapture::ReportMissingPhoto(GameButtonId buttonId) const {
  LogError("GameScreenshotCapture: there is no photo at {} to save or share", mMainController->ScreenshotPath());
  if (mPluginManager) mPluginManager->ShowPromptMessage(Localized(FailureTextOf(buttonId)));
}

void GameScreenshotCapture::SavePhoto(const std::string& photoPath) {
  if (!mPhotoIsWritten) {
    ReportMissingPhoto(GameButtonId::Share_PhotoAlbum);
  } else if (StorageIsGranted()) {
    mAlbumSave = StartRoutine(mPluginManager->PhotoAlbumSaveImage(photoPath));
  } else {
    RequestCameraPermissions();
  }
}

void GameScreenshotCapture::RequestCameraPermissions() {
  auto* wrapper = Permissions();
  if (!wrapper) return;
  // The listener is in place before the request goes out, so even an immediate answer is heard. It
  // captures this, and mPermissionAnswer holds it until the answer or GiveUpPermission resets it.
  mPermissionAnswer = wrapper->OnRequestPermissionsResultEvent.Add(
      [this](const std::vector<std::string>& permissions, const std::vector<bool>& isGranted) {
        HandlePermissionRequest(permissions, isGranted);
      });
  {
    // The flag is set before the request, or a quick refusal would be overwritten. The lock ends
    // with this block because HandlePermissionRequest takes it too.
    const std::scoped_lock lock(mLock);
    mWaitsForPermission = true;
  }
  wrapper->RequestPermissions({kReadStoragePermission, kWriteStoragePermission});
}

void GameScreenshotCapture::HandlePermissionRequest(const std::vector<std::string>& permissions,
                                                    const std::vector<bool>& isGranted) {
  mPermissionAnswer.reset();
  const bool granted = WasPermissionGranted(kReadStoragePermission, permissions, isGranted) &&
                       WasPermissionGranted(kWriteStoragePermission, permissions, isGranted);
  const std::scoped_lock lock(mLock);
  if (granted) {
    // mWaitsForPermission stays set here: the wait lasts until StartAlbumSave has run, not just
    // until the answer.
    _savePhotoOnNextUpdate = true;
  } else {
    mWaitsForPermission = false;
  }
}

void GameScreenshotCapture::OnAfterFrame() {
  bool save = false;
  {
    const std::scoped_lock lock(mLock);
    // Reading and clearing in one step makes one answer start one save. The lock is released
    // before StartAlbumSave, which takes it again.
    save = std::exchange(_savePhotoOnNextUpdate, false);
  }
  if (save) StartAlbumSave();
}

void GameScreenshotCapture::StartAlbumSave() {
  // Either manager may be null by the time the answer is handled; then nothing is saved, but the
  // wait still ends below.
  if (mPluginManager && mMainController) {
    mAlbumSave = StartRoutine(mPluginManager->PhotoAlbumSaveImage(mMainController->ScreenshotPath()));
  }
  const std::scoped_lock lock(mLock);
  mWaitsForPermission = false;
}

void GameScreenshotCapture::GiveUpPermission() {
  LogWarning("GameScreenshotCapture: no answer to the storage permission; the photo is not saved");
  mPermissionAnswer.reset();
  const std::scoped_lock lock(mLock);
  mWaitsForPermission = false;
  // Clearing this as well cancels a grant that OnAfterFrame has not picked up yet.
  _savePhotoOnNextUpdate = false;
}

bool GameScreenshotCapture::WaitsForPermission() {
  const std::scoped_lock lock(mLock);
  return mWaitsForPermission;
}

}  // namespace glimmora
