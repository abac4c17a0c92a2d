#include "game/show/GameScreenshotCapture.h"

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "ZuliCommon/GlobalCommon/ZuliUIScreenMask.h"
#include "ZuliCommon/GlobalCommon/ZuliUITransitionPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/TextureWidget.h"
#include "game/services/GamePluginManager.h"
#include "game/services/ShareManager.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "nimbo/AndroidPermissionsWrapper.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;
using ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings;
using ZuliCommon::GlobalCommon::ZuliUITransitionPlayer;

namespace {

constexpr char kFlashClip[] = "ScreenshotCapture_Flash";
constexpr float kMaskFadeSeconds = 0.3f;
constexpr Color kMaskDimmed{0, 0, 0, 0.75f};
constexpr Color kMaskClear{0, 0, 0, 0};
constexpr int kWatermarkMarginDivisor = 64;

enum ShareButton { Album = 81, Mail = 82, Contest = 83, Facebook = 84, SinaWeibo = 85, ShareSheet = 86 };

// What the player is told when there is no photo to save or share.
std::string FailureTextOf(int buttonId) {
  switch (buttonId) {
    case Facebook:
      return "txt_prompt_info_share_facebook_failed";
    case SinaWeibo:
      return "txt_prompt_info_share_sinaweibo_failed";
    default:
      return "txt_prompt_info_share_photo_album_failed";
  }
}

int Mix(int mark, int picture, float alpha) {
  return static_cast<int>(std::lround(alpha * static_cast<float>(mark) + (1 - alpha) * static_cast<float>(picture)));
}

// The localised text, or empty when the key has none.
std::string TextOf(const std::string& key) {
  std::string text = Localized(key);
  return text == key ? std::string() : text;
}

std::string WithLink(const std::string& key, const std::string& link) {
  const std::string text = TextOf(key);
  return text.empty() ? text : text + " " + link;
}

AndroidPermissionsWrapper* Permissions() { return AndroidPermissionsWrapper::Instance(); }

bool StorageIsGranted() {
  auto* wrapper = Permissions();
  return wrapper && wrapper->CheckSelfPermission(kReadStoragePermission) &&
         wrapper->CheckSelfPermission(kWriteStoragePermission);
}

}  // namespace

void StampWatermark(Image& picture, const Image& watermark) {
  const int width = picture.width;
  const int height = picture.height;
  if (watermark.width <= 0 || watermark.height <= 0 || width < 2 * watermark.width || height < 2 * watermark.height) {
    return;
  }
  const int left = width - watermark.width - width / kWatermarkMarginDivisor;
  const int bottom = height / kWatermarkMarginDivisor;
  for (int y = 0; y < watermark.height; ++y) {
    for (int x = 0; x < watermark.width; ++x) {
      const Color32 mark = watermark.At(x, y);
      Color32& texel = picture.At(left + x, bottom + y);
      const float a = static_cast<float>(mark.a) / 255;
      texel.r = static_cast<std::uint8_t>(Mix(mark.r, texel.r, a));
      texel.g = static_cast<std::uint8_t>(Mix(mark.g, texel.g, a));
      texel.b = static_cast<std::uint8_t>(Mix(mark.b, texel.b, a));
      texel.a = static_cast<std::uint8_t>(Mix(255, texel.a, a));
    }
  }
}

// The photo view

void GameUIPopupPhotoContent::Describe(Fields& fields) { fields.Add("photoBackground", photoBackground); }

void GameUIPopupPhotoContent::SetTextureContent(std::shared_ptr<Texture> texture) {
  if (!mUITexture) mUITexture = GetComponent<TextureWidget>();
  if (!mUITexture) return;
  mUITexture->SetMainTexture(texture);
  const float width = texture ? static_cast<float>(texture->Width()) : static_cast<float>(ScreenWidth());
  const float height = texture ? static_cast<float>(texture->Height()) : static_cast<float>(ScreenHeight());
  StretchPopup(width * mUITexture->Size().y / (height * mUITexture->Size().x));
}

void GameUIPopupPhotoContent::StretchPopup(float pStretchRatio) {
  if (pStretchRatio == 1 || !mUITexture) return;
  const Vec2 size = mUITexture->Size();
  const float width = std::trunc(size.x * pStretchRatio);
  mUITexture->SetWidth(width);
  if (!photoBackground) return;
  if (const auto border = photoBackground->GetComponent<Widget>()) border->SetWidth(width + border->Size().y - size.y);
}

// The capture

void GameScreenshotCapture::Describe(Fields& fields) {
  fields.Add("captureSound", captureSound);
  fields.Add("watermarkTextureName", watermarkTextureName);
  fields.Add("flashTexture", flashTexture);
  fields.Add("flashColor", flashColor);
  fields.Add("previewPopupTemplate", previewPopupTemplate);
}

void GameScreenshotCapture::OnStart() {
  mPluginManager = GamePluginManager::ShareManager();
  mMainController = GameMainController::SharedController();
  StartRoutine(CaptureScreenshot());
}

Image GameScreenshotCapture::CaptureScreen(const Camera& camera, int width, int height) const {
  Image picture = camera.Photograph(width, height);
  const auto mark = ZuliPlatformSpecialSettings::LoadResourceMatchDevice<Texture>(Localized(watermarkTextureName));
  if (mark) StampWatermark(picture, mark->Pixels());
  return picture;
}

Routine GameScreenshotCapture::CaptureScreenshot() {
  co_await EndOfFrame();
  if (!mMainController || !mPluginManager) co_return;
  const float ratio = mPluginManager->ScreenshotScaleRatio();
  const int width = static_cast<int>(ratio * static_cast<float>(ScreenWidth()));
  const int height = static_cast<int>(ratio * static_cast<float>(ScreenHeight()));
  const auto camera = mMainController->SceneMainCamera();
  Image picture = camera ? CaptureScreen(*camera, width, height) : Image(width, height);
  const std::string path = mMainController->ScreenshotPath();
  mPhotoIsWritten = WriteWholeFile(path, EncodePng(picture, PngChannels::Rgb));
  if (mPhotoIsWritten) {
    LogInfo("GameScreenshotCapture->CaptureScreenshot: save screenshot to {}", path);
  } else {
    // An older photo must not be saved or shared in its place.
    RemoveFile(path);
    LogError("GameScreenshotCapture->CaptureScreenshot: could not save screenshot to {}", path);
  }
  mPicture = std::make_shared<Texture>(std::move(picture));

  if (mMainController->MusicIsOn() && captureSound) {
    if (const auto audio = GetComponent<AudioSource>()) audio->PlayOneShot(captureSound);
  }
  mFlashIsShowing = true;
  const auto flash = GetComponent<Animation>();
  if (flash && flash->Play(kFlashClip)) co_await Seconds(flash->ClipLength(kFlashClip));
  mFlashIsShowing = false;

  while (mMainController->ScreenPopupIsShowing()) co_await EndOfFrame();
  mMainController->SetScreenPopupIsShowing(true);
  mHoldsPopupSlot = true;
  BuildPopup(mPicture);
  SetUpButtons();
  if (const auto mask = mMainController->MainScreenMask()) {
    mask->SetColliderEnabled(true);
    mHoldsMask = true;
  }
  // The dimming is the capture's own, so that it ends with the capture.
  if (const auto mask = mMainController->MainScreenMask()) StartRoutine(mask->FadeMask(kMaskDimmed, kMaskFadeSeconds));
  mPreviewPopupIsShowing = true;
  if (mPreviewPopup) {
    mPreviewPopup->Appear();
  } else {
    mPreviewPopupIsShowing = false;
  }
  while (mPreviewPopupIsShowing) co_await EndOfFrame();

  TearDown();
  onScreenshotProcessFinished.Raise();
  // A save keeps the capture until its toast, and one that waits for the player's permission until the answer.
  while (WaitsForPermission() || mAlbumSave.IsRunning()) co_await NextFrame();
  Destroy(Ref<SceneObject>(&Object()));
}

void GameScreenshotCapture::BuildPopup(const std::shared_ptr<Texture>& picture) {
  const auto screenRoot = mMainController->ScreenRootTrans();
  if (!screenRoot || !previewPopupTemplate) return;
  mPopup = ZuliGlobalDefs::AddChild(Ref<SceneObject>(&screenRoot->Object()), previewPopupTemplate);
  if (!mPopup) return;
  mPreviewPopup = mPopup->GetComponent<ZuliUITransitionPlayer>();
  if (mPreviewPopup) {
    mPreviewPopup->onUIAppeared.Add(this, &GameScreenshotCapture::OnPreviewPopupAppeared);
    mPreviewPopup->onUIDisappeared.Add(this, &GameScreenshotCapture::OnPreviewPopupDisappeared);
  }
  if (const auto photo = mPopup->GetComponentInChildren<GameUIPopupPhotoContent>()) photo->SetTextureContent(picture);
  if (const auto mask = mMainController->MainScreenMask()) {
    mask->onMaskClicked.Add(this, &GameScreenshotCapture::OnPopupOutsideClicked);
  }
}

void GameScreenshotCapture::SetUpButtons() {
  if (!mPopup) return;
  const bool social = mPluginManager->IsSocialAvailable();
  const bool gfw = mPluginManager->IsGFWCustomized();
  const bool music = mMainController->MusicIsOn();
  int count = 0;
  for (const auto& button : mPopup->GetComponentsInChildren<GameUISpriteIDButton>()) {
    const int id = static_cast<int>(button->ButtonId());
    if (id == ShareSheet && ZuliPlatformSpecialSettings::IsIOS5()) {
      button->Object().SetActive(false);
      mNeedSaveToAlbum = true;
      continue;
    }
    if ((id == SinaWeibo && !(social && gfw)) || (id == Facebook && !(social && !gfw))) {
      button->Object().SetActive(false);
      continue;
    }
    button->onWidgetClicked.Add(this, &GameScreenshotCapture::OnPreviewPopupButtonClicked);
    button->onWidgetPressed.Add(this, &GameScreenshotCapture::OnPreviewPopupButtonPressed);
    if (const auto sound = button->GetComponent<ClickSound>()) sound->SetEnabled(music);
    mButtons.push_back(button);
    ++count;
  }
  if (const auto grid = mPopup->GetComponentInChildren<Grid>()) {
    Vec3 at = grid->Trans().LocalPosition();
    at.x = grid->cellWidth * static_cast<float>(1 - count) * 0.5f;
    grid->Trans().SetLocalPosition(at);
  }
}

void GameScreenshotCapture::TearDown() {
  if (mMainController) {
    if (const auto mask = mMainController->MainScreenMask()) {
      mask->onMaskClicked.Remove(this, &GameScreenshotCapture::OnPopupOutsideClicked);
      if (mHoldsMask && mPreviewPopupIsShowing) {
        mask->SetColliderEnabled(false);
        mask->SetMaskColor(kMaskClear);
      }
    }
    if (mHoldsPopupSlot) mMainController->SetScreenPopupIsShowing(false);
  }
  mHoldsMask = false;
  mHoldsPopupSlot = false;
  for (const auto& button : mButtons) {
    if (!button) continue;
    button->onWidgetClicked.Remove(this);
    button->onWidgetPressed.Remove(this);
  }
  mButtons.clear();
  if (mPreviewPopup) {
    mPreviewPopup->onUIAppeared.Remove(this);
    mPreviewPopup->onUIDisappeared.Remove(this);
  }
  if (mPopup) Destroy(mPopup);
  mPopup = nullptr;
  mPreviewPopup = nullptr;
  mPicture = nullptr;
}

void GameScreenshotCapture::OnDestroy() {
  // Destroyed under an open preview, as when the scene ends: nothing may stay behind.
  TearDown();
  mPreviewPopupIsShowing = false;
  mPermissionAnswer.reset();
}

void GameScreenshotCapture::OnOverlay() {
  if (!mFlashIsShowing || !flashTexture) return;
  Shared<Overlay>().Picture({0, 0, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())}, flashTexture,
                            flashColor);
}

// Closing and the back key

void GameScreenshotCapture::ProcessBackEvent() {
  if (mContentIsShareing) {
    if (mPluginManager) mPluginManager->ShareContentCancelledByUser();
    return;
  }
  OnPopupOutsideClicked();
}

void GameScreenshotCapture::OnPopupOutsideClicked() {
  if (!mPreviewPopupIsShowing || mContentIsShareing || !mPreviewPopup) return;
  mPreviewPopup->Disappear();
  if (const auto mask = mMainController->MainScreenMask()) mask->SetColliderEnabled(false);
  mMainController->ScreenFadeMask(kMaskClear, kMaskFadeSeconds);
  mHoldsMask = false;
}

void GameScreenshotCapture::OnPreviewPopupDisappeared(ZuliUITransitionPlayer& /*player*/) {
  if (mNeedSaveToAlbum) SavePhoto(mMainController->ScreenshotPath());
  mPreviewPopupIsShowing = false;
}

// The buttons

void GameScreenshotCapture::OnPreviewPopupButtonClicked(Button& button) {
  if (!mPreviewPopupIsShowing || mContentIsShareing) return;
  const auto* identified = dynamic_cast<const GameUISpriteIDButton*>(&button);
  if (identified) StartRoutine(ShareContentByButton(static_cast<int>(identified->ButtonId())));
}

void GameScreenshotCapture::OnPreviewPopupButtonPressed(Button& button, bool isDown) {
  if (mPreviewPopupIsShowing && !mContentIsShareing) button.SetPressed(isDown);
}

Routine GameScreenshotCapture::ShareContentByButton(int buttonId) {
  mContentIsShareing = true;
  if (!mPhotoIsWritten && buttonId >= Album && buttonId <= ShareSheet) {
    ReportMissingPhoto(buttonId);
  } else if (buttonId >= Mail && buttonId <= SinaWeibo) {
    auto share = VerifyParentalGateAndShareContentByButton(buttonId);
    co_await share;
  } else if (buttonId == ShareSheet) {
    if (const auto sheet = ShareManager::Instance()) {
      sheet->ShareScreenShot(mMainController->ScreenshotPath(), "subject", "text", "choose share method");
    }
  } else if (buttonId == Album) {
    SavePhoto(mMainController->ScreenshotPath());
  }
  mContentIsShareing = false;
}

Routine GameScreenshotCapture::VerifyParentalGateAndShareContentByButton(int buttonId) {
  auto verified = std::make_shared<bool>(!mPluginManager->IsParentalGateEnabled());
  if (!*verified) {
    std::function<void(bool)> answer = [verified](bool passed) { *verified = passed; };
    auto gate = mPluginManager->ShowParentalGate(answer);
    co_await gate;
  }
  if (!*verified) co_return;
  auto share = ShareByButton(buttonId);
  co_await share;
}

Routine GameScreenshotCapture::ShareByButton(int buttonId) {
  const std::string path = mMainController->ScreenshotPath();
  auto& facade = *mPluginManager;
  if (buttonId == Mail) {
    const std::string content = TextOf("txt_share_mail_content");
    auto share =
        facade.ShareContentByMail(path, Localized("txt_share_mail_title"),
                                  content.empty() ? content : content + " " + facade.AppHyperlink() + "<br>", true, "");
    co_await share;
  } else if (buttonId == Contest) {
    auto share =
        facade.ShareContentByMail(path, Localized("txt_share_contest_title"), TextOf("txt_share_contest_content"), true,
                                  Localized("txt_share_contest_toaddress"));
    co_await share;
  } else if (buttonId == Facebook) {
    auto share = facade.ShareContentByFacebook(path, Localized("txt_share_facebook_title"),
                                               WithLink("txt_share_facebook_content", facade.AppLink()));
    co_await share;
  } else if (buttonId == SinaWeibo) {
    auto share = facade.ShareContentBySinaWeibo(path, Localized("txt_share_sinaweibo_title"),
                                                WithLink("txt_share_sinaweibo_content", facade.AppLink()));
    co_await share;
  }
}

// The album

void GameScreenshotCapture::ReportMissingPhoto(int buttonId) const {
  LogError("GameScreenshotCapture: there is no photo at {} to save or share", mMainController->ScreenshotPath());
  if (mPluginManager) mPluginManager->ShowPromptMessage(Localized(FailureTextOf(buttonId)));
}

void GameScreenshotCapture::SavePhoto(const std::string& photoPath) {
  if (!mPhotoIsWritten) {
    ReportMissingPhoto(Album);
  } else if (StorageIsGranted()) {
    mAlbumSave = StartRoutine(mPluginManager->PhotoAlbumSaveImage(photoPath));
  } else {
    RequestCameraPermissions();
  }
}

void GameScreenshotCapture::RequestCameraPermissions() {
  auto* wrapper = Permissions();
  if (!wrapper) return;
  mPermissionAnswer = wrapper->OnRequestPermissionsResultEvent.Add(
      [this](const std::vector<std::string>& permissions, const std::vector<bool>& isGranted) {
        HandlePermissionRequest(permissions, isGranted);
      });
  {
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
    _savePhotoOnNextUpdate = true;
  } else {
    mWaitsForPermission = false;
  }
}

void GameScreenshotCapture::OnAfterFrame() {
  bool save = false;
  {
    const std::scoped_lock lock(mLock);
    save = std::exchange(_savePhotoOnNextUpdate, false);
  }
  if (save) StartAlbumSave();
}

void GameScreenshotCapture::StartAlbumSave() {
  if (mPluginManager && mMainController) {
    mAlbumSave = StartRoutine(mPluginManager->PhotoAlbumSaveImage(mMainController->ScreenshotPath()));
  }
  const std::scoped_lock lock(mLock);
  mWaitsForPermission = false;
}

bool GameScreenshotCapture::WaitsForPermission() {
  const std::scoped_lock lock(mLock);
  return mWaitsForPermission;
}

}  // namespace glimmora
