/*
 * Takes one photo from the scene camera and sees it through to the end in the coroutine
 * CaptureScreenshot: shoot, stamp, write the file, flash, show the preview, clean up, report,
 * destroy itself. The event handlers do not end the process themselves; they change flags such as
 * mPreviewPopupIsShowing, which the coroutine polls. The popup slot and the screen mask belong to
 * the main controller and are shared with others, so two flags record whether this capture holds
 * them. TearDown reads those flags and serves both the normal end and an early destruction.
 */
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
#include "game/show/GameUIPopupPhotoContent.h"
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
// How long a save waits for the player's answer to the storage permission.
constexpr float kPermissionPatience = 60;

// Blends one channel and rounds: mark 200 over picture 100 at alpha 0.5 gives 150. With alpha from
// 0 to 1 the result stays between the two inputs, so it fits back into a byte.
int Mix(int mark, int picture, float alpha) {
  return static_cast<int>(std::lround(alpha * static_cast<float>(mark) + (1 - alpha) * static_cast<float>(picture)));
}

}  // namespace

void StampWatermark(Image& picture, const Image& watermark) {
  const int width = picture.width;
  const int height = picture.height;
  // Besides skipping an empty mark, this keeps the loops inside the picture: with the mark at most
  // half as large, mark and margin together always fit.
  if (watermark.width <= 0 || watermark.height <= 0 || width < 2 * watermark.width || height < 2 * watermark.height) {
    return;
  }
  // For a picture 1280 wide and a mark 200 wide, the margin is 20 and the mark covers columns 1060
  // to 1259. Row 0 is the bottom row, so the lower margin is simply added to y.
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
      // Alpha is blended towards 255 and not towards the mark's own alpha, so the stamp can never
      // make a texel more transparent.
      texel.a = static_cast<std::uint8_t>(Mix(255, texel.a, a));
    }
  }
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
  // The name is localized first, so each language can have its own mark. If no texture is found
  // the picture goes out unstamped.
  const auto mark = ZuliPlatformSpecialSettings::LoadResourceMatchDevice<Texture>(Localized(watermarkTextureName));
  if (mark) StampWatermark(picture, mark->Pixels());
  return picture;
}

Routine GameScreenshotCapture::CaptureScreenshot() {
  co_await EndOfFrame();
  if (!mMainController || !mPluginManager) {
    // Its owner counts the capture as running until it hears of its end.
    LogError("GameScreenshotCapture->CaptureScreenshot: there is no main controller or no facade");
    onScreenshotProcessFinished.Raise();
    Destroy(Ref<SceneObject>(&Object()));
    co_return;
  }
  const float ratio = mPluginManager->ScreenshotScaleRatio();
  // The photo follows the screen's shape: a ratio of 0.5 on a 1920 by 1080 screen gives 960 by
  // 540.
  const int width = static_cast<int>(ratio * static_cast<float>(ScreenWidth()));
  const int height = static_cast<int>(ratio * static_cast<float>(ScreenHeight()));
  const auto camera = mMainController->SceneMainCamera();
  // Without a camera a blank picture of the same size takes its place, so the steps below still
  // run.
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
  // The pixels are moved out here, so this has to come after the encoding above.
  mPicture = std::make_shared<Texture>(std::move(picture));

  if (mMainController->MusicIsOn() && captureSound) {
    if (const auto audio = GetComponent<AudioSource>()) audio->PlayOneShot(captureSound);
  }
  // OnOverlay draws the flash while this is set. Without a playable clip there is no wait, and the
  // flag falls again before a frame can show it.
  mFlashIsShowing = true;
  const auto flash = GetComponent<Animation>();
  if (flash && flash->Play(kFlashClip)) co_await Seconds(flash->ClipLength(kFlashClip));
  mFlashIsShowing = false;

  while (mMainController->ScreenPopupIsShowing()) co_await EndOfFrame();
  // No co_await lies between the end of the wait and this claim, so no other routine can take the
  // slot in between.
  mMainController->SetScreenPopupIsShowing(true);
  mHoldsPopupSlot = true;
  BuildPopup(mPicture);
  SetUpButtons();
  // Without a popup nothing could close it: the screen is neither dimmed nor blocked.
  if (const auto mask = mMainController->MainScreenMask(); mask && mPreviewPopup) {
    mask->SetColliderEnabled(true);
    mHoldsMask = true;
    // The dimming is the capture's own, so that it ends with the capture.
    StartRoutine(mask->FadeMask(kMaskDimmed, kMaskFadeSeconds));
  }
  // Stays false without a popup, so the wait below is skipped and the capture goes straight to its
  // clean-up.
  mPreviewPopupIsShowing = mPreviewPopup != nullptr;
  if (mPreviewPopup) mPreviewPopup->Appear();
  // The player closes the popup; a popup that goes by other means ends the capture too.
  while (mPreviewPopupIsShowing && mPreviewPopup) co_await EndOfFrame();

  TearDown();
  // A save that waits for the player's permission reads the photo file once the answer comes: the owner takes no
  // other photo until then, and an answer that never comes is given up.
  const float giveUp = TimeSinceStart() + kPermissionPatience;
  while (WaitsForPermission() && TimeSinceStart() < giveUp) co_await NextFrame();
  if (WaitsForPermission()) GiveUpPermission();
  // Raised after TearDown, so the owner hears of the end when popup slot and mask are free again.
  // An album save may still be running at this point.
  onScreenshotProcessFinished.Raise();
  // A save keeps the capture until its toast.
  while (mAlbumSave.IsRunning()) co_await NextFrame();
  Destroy(Ref<SceneObject>(&Object()));
}

void GameScreenshotCapture::BuildPopup(const std::shared_ptr<Texture>& picture) {
  const auto screenRoot = mMainController->ScreenRootTrans();
  if (!screenRoot || !previewPopupTemplate) return;
  mPopup = ZuliGlobalDefs::AddChild(Ref<SceneObject>(&screenRoot->Object()), previewPopupTemplate);
  if (!mPopup) return;
  // The popup object can exist without a transition player. mPreviewPopup then stays null and the
  // capture ends at once, while mPopup still lets TearDown remove the object.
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
    const GameButtonId id = button->ButtonId();
    // On iOS 5 the share button gives way to an automatic save, which OnPreviewPopupDisappeared
    // starts when the preview closes.
    if (id == GameButtonId::Share_Btn && ZuliPlatformSpecialSettings::IsIOS5()) {
      button->Object().SetActive(false);
      mNeedSaveToAlbum = true;
      continue;
    }
    // The two services exclude each other: one needs the GFW setting on, the other needs it off,
    // and without social support both are hidden.
    if ((id == GameButtonId::Share_SinaWeibo && !(social && gfw)) ||
        (id == GameButtonId::Share_Facebook && !(social && !gfw))) {
      button->Object().SetActive(false);
      continue;
    }
    button->onWidgetClicked.Add(this, &GameScreenshotCapture::OnPreviewPopupButtonClicked);
    button->onWidgetPressed.Add(this, &GameScreenshotCapture::OnPreviewPopupButtonPressed);
    if (const auto sound = button->GetComponent<ClickSound>()) sound->SetEnabled(music);
    // Only buttons that were hooked up are listed, and TearDown unhooks exactly these.
    mButtons.push_back(button);
    ++count;
  }
  if (const auto grid = mPopup->GetComponentInChildren<Grid>()) {
    Vec3 at = grid->Trans().LocalPosition();
    // Centres the row of visible buttons: with cells 100 wide, three buttons start at -100 and a
    // single one at 0. Hidden buttons are not counted.
    at.x = grid->cellWidth * static_cast<float>(1 - count) * 0.5f;
    grid->Trans().SetLocalPosition(at);
  }
}

// Can run twice, at the end of the capture and again from OnDestroy: the flags and references are
// cleared on the first pass, so the second finds nothing left to give back.
void GameScreenshotCapture::TearDown() {
  if (mMainController) {
    if (const auto mask = mMainController->MainScreenMask()) {
      mask->onMaskClicked.Remove(this, &GameScreenshotCapture::OnPopupOutsideClicked);
      // False once the player has closed the preview, because OnPopupOutsideClicked already
      // released the mask; its fade-out is then not cut off by setting the colour here.
      if (mHoldsMask) {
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
  // Drops the subscription, so that a late permission answer does not reach a destroyed capture.
  mPermissionAnswer.reset();
}

void GameScreenshotCapture::OnOverlay() {
  if (!mFlashIsShowing || !flashTexture) return;
  Shared<Overlay>().Picture({0, 0, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())}, flashTexture,
                            flashColor);
}

// Closing and the back key

void GameScreenshotCapture::ProcessBackEvent() {
  // During a share the back key cancels only the share, and the preview stays open for another
  // choice.
  if (mContentIsShareing) {
    if (mPluginManager) mPluginManager->ShareContentCancelledByUser();
    return;
  }
  OnPopupOutsideClicked();
}

void GameScreenshotCapture::OnPopupOutsideClicked() {
  // A tap beside the popup does not close it while a share is under way.
  if (!mPreviewPopupIsShowing || mContentIsShareing || !mPreviewPopup) return;
  mPreviewPopup->Disappear();
  if (const auto mask = mMainController->MainScreenMask()) mask->SetColliderEnabled(false);
  // This fade is left to the main controller, since the capture may destroy itself before it has
  // finished.
  mMainController->ScreenFadeMask(kMaskClear, kMaskFadeSeconds);
  mHoldsMask = false;
}

void GameScreenshotCapture::OnPreviewPopupDisappeared(ZuliUITransitionPlayer& /*player*/) {
  // The save starts before the flag falls. Once the flag is down CaptureScreenshot moves on, and
  // it must already find a pending permission or a running save to wait for.
  if (mNeedSaveToAlbum) SavePhoto(mMainController->ScreenshotPath());
  mPreviewPopupIsShowing = false;
}

}  // namespace glimmora
