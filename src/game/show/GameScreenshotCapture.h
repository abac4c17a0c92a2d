#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ZuliCommon/GlobalCommon/ZuliUIWidget.h"
#include "engine/core/ConcurrentEvent.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Image.h"
#include "game/shell/GameSceneId.h"

namespace glimmora {

class Camera;
class GameMainController;
class GamePluginManager;
class GameUISpriteIDButton;
class Sound;
class Template;
class Texture;
class TextureWidget;

namespace ZuliCommon::GlobalCommon {
class ZuliUITransitionPlayer;
}

// Blends the watermark into the picture's bottom-right corner, with margins of a 64th of its size; a picture less
// than twice as large as the mark in either direction stays as it is.
void StampWatermark(Image& picture, const Image& watermark);

// One photo of the 3D scene: shot at the end of a frame, watermarked, written as a PNG, flashed, and shown in a
// popup whose buttons save or share it. When the popup has closed it tells its owner and destroys itself. Destroyed
// early, it takes its popup with it and frees the screen mask and the popup slot.
class GameScreenshotCapture final : public Component {
 public:
  using Button = ZuliCommon::GlobalCommon::ZuliUIWidget<ZuliCommon::GlobalCommon::ZuliUISpriteButtonData>;

  bool IsSaveToAlbum() const { return mNeedSaveToAlbum; }
  void SetIsSaveToAlbum(bool save) { mNeedSaveToAlbum = save; }
  bool PreviewIsShowing() const { return mPreviewPopupIsShowing; }
  bool PhotoIsWritten() const { return mPhotoIsWritten; }

  void ProcessBackEvent();
  void SavePhoto(const std::string& photoPath);
  void RequestCameraPermissions();
  void HandlePermissionRequest(const std::vector<std::string>& permissions, const std::vector<bool>& isGranted);

  void Describe(Fields& fields) override;

  Event<> onScreenshotProcessFinished;
  std::shared_ptr<Sound> captureSound;
  std::string watermarkTextureName = "texture_photo_watermark_logo";
  std::shared_ptr<Texture> flashTexture;
  Color flashColor = kWhite;
  std::shared_ptr<Template> previewPopupTemplate;

 protected:
  void OnStart() override;
  void OnAfterFrame() override;
  void OnOverlay() override;
  void OnDestroy() override;

 private:
  Routine CaptureScreenshot();
  Image CaptureScreen(const Camera& camera, int width, int height) const;
  void BuildPopup(const std::shared_ptr<Texture>& picture);
  void SetUpButtons();
  Routine ShareContentByButton(GameButtonId buttonId);
  Routine VerifyParentalGateAndShareContentByButton(GameButtonId buttonId);
  Routine ShareByButton(GameButtonId buttonId);
  void OnPreviewPopupAppeared(ZuliCommon::GlobalCommon::ZuliUITransitionPlayer& /*player*/) {}
  void OnPreviewPopupDisappeared(ZuliCommon::GlobalCommon::ZuliUITransitionPlayer& player);
  void OnPreviewPopupButtonClicked(Button& button);
  void OnPreviewPopupButtonPressed(Button& button, bool isDown);
  void OnPopupOutsideClicked();
  // Unhooks and removes the popup, and gives back the mask and the popup slot.
  void TearDown();
  void StartAlbumSave();
  void ReportMissingPhoto(GameButtonId buttonId) const;
  bool WaitsForPermission();
  // Stops waiting for a permission answer; one that still comes changes nothing.
  void GiveUpPermission();

  bool mFlashIsShowing = false;
  Ref<ZuliCommon::GlobalCommon::ZuliUITransitionPlayer> mPreviewPopup;
  Ref<SceneObject> mPopup;
  std::vector<Ref<GameUISpriteIDButton>> mButtons;
  std::shared_ptr<Texture> mPicture;
  bool mPreviewPopupIsShowing = false;
  bool mContentIsShareing = false;
  bool mHoldsPopupSlot = false;
  bool mHoldsMask = false;
  bool mWaitsForPermission = false;
  bool mPhotoIsWritten = false;
  Ref<GameMainController> mMainController;
  Ref<GamePluginManager> mPluginManager;
  bool mNeedSaveToAlbum = false;
  Subscription mPermissionAnswer;
  RunningRoutine mAlbumSave;
  std::mutex mLock;
  bool _savePhotoOnNextUpdate = false;  // NOLINT(readability-identifier-naming)
};

}  // namespace glimmora
