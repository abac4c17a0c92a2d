#pragma once

#include <memory>
#include <mutex>

#include "engine/core/ConcurrentEvent.h"
#include "game/shell/GameSceneManagerBase.h"
#include "game/show/GamePhotoSceneBgController.h"

namespace glimmora {

class GameData;
class GamePluginManager;
class GameScreenshotCapture;
class GameUISpriteIDButton;
class GameUISwitchSpriteIDButton;
class ScaleTween;
class Shader;
class ZuliRoleIdleAnimationPlayer;
class ZuliTextureRefData;

namespace ZuliCommon::DressOrganization {
class ZuliDressController;
}

// The heroine's next scale under a pinch: s × (1 + 0.008 × delta), kept between 0.5 and the scene's largest ratio.
float PinchedCharacterScale(float scale, float pinchDelta);
// The heroine's turn about her vertical axis for a two-finger drag of dx pixels.
float TwoFingerTurnDegrees(float dx);

// The photo studio: the dressed heroine, enlarged, in front of a backdrop carousel or the live camera. The player
// moves, scales and turns her, swipes the carousel, adds album pictures, plays the outfit's effects, switches between
// pictures and camera and takes photos. The backdrop itself is the GamePhotoSceneBgController on the same object.
class GamePhotoSceneManager final : public GameSceneManagerBase {
 public:
  using BackgroundMode = GamePhotoSceneBgController::BackgroundMode;

  // A backdrop that has not come in this time, or none at all, gives way to the embedded one.
  static constexpr float kFirstBackgroundWait = 10;

  void SetMainController(IZuliSceneManagerController* controller) override;
  void PlayEnd() override;
  bool ProcessBackEvent() override;
  bool AllowUITouch() override;
  void SwitchSceneSound(bool pEnabled) override { GameSceneManagerBase::SwitchSceneSound(pEnabled); }
  void Describe(Fields& fields) override;

  bool SceneIsIdling() const;
  bool ScreenshotIsProcessing() const { return mScreenshotIsProcessing; }
  const Ref<GamePhotoSceneBgController>& BackgroundController() const { return mBackgroundController; }

  void SelectImageFromAlbum();
  void ImageBackgroundPickedFromPhotoAlbum(const std::shared_ptr<ZuliTextureRefData>& pTextureData);

  std::shared_ptr<Shader> backCameraShader;
  std::shared_ptr<Shader> frontCameraShader;
  std::string screenshotCaptureTemplateName = "common_screenshot_capture";
  std::string embeddedBackgroundResourceName = "photo_studio_embedded_bg";

 protected:
  void Init() override;
  void InitSceneElementTypes() override;
  void RecordInitSceneInfos() override;
  void ResumeInitSceneInfos() override;
  bool IsSceneReadyForInitialization() override;
  void InitUI() override;
  void CleanUI() override;
  void InitContent() override;
  void CleanContent() override;
  void InitBackground() override;
  void CleanBackground() override;
  void InitBackgroundDistance() override;
  void PlayStart() override;
  void PlayUpdate() override;
  void InitSceneGestureTypes() override;
  void InitSceneGestureMaps() override;
  bool AllowSceneTouch() override;
  bool ProcessSceneTapAfterBase(const TapGesture& gesture) override;
  bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;
  bool ProcessSceneTwoFingerDragAfterBase(const DragGesture& gesture) override;
  bool ProcessScenePinchAfterBase(const PinchGesture& gesture) override;
  bool ProcessSceneSwipeAfterBase(const SwipeGesture& gesture) override;
  bool ProcessButtonClick(const IGameUIButtonIdentifier& button) override;
  void OnAfterFrame() override;

 private:
  void WireSceneButtons(bool wire);
  void UpdateMoveBackgroundTips(bool init, bool active);
  void TakePhoto();
  void OnScreenshotProcessFinished();
  void OnFocusEffectFinished();
  void MarkGestureUsed(ZuliGestureType gesture);

  Routine SwitchToImageMode();
  Routine SwitchToCameraMode();
  Routine SwitchToCameraModeRoutine();
  Routine ShowAlbumRoutine();

  void RequestCameraPermissions();
  void HandlePermissionRequest(const std::vector<std::string>& permissions, const std::vector<bool>& isGranted);
  void RequestStoragePermissions();
  void HandleStoragePermissionRequest(const std::vector<std::string>& permissions, const std::vector<bool>& isGranted);
  void DropPermissionHandlers();

  Ref<GamePluginManager> mPluginManager;
  GameData* mData = nullptr;
  Ref<GamePhotoSceneBgController> mBackgroundController;
  Ref<Transform> mCharacterRootTrans;
  Ref<Transform> mCharacterTrans;
  Ref<ZuliRoleIdleAnimationPlayer> mCharacterIdleAnimPlayer;
  bool mIsDressedEffectIsShowed = true;
  Ref<SceneObject> mMoveBackgroundTips;
  int mMoveBackgroundFlags = 0;
  Vec3 mCharacterRootOriginPos = kZero;
  Vec3 mCharacterRootOriginScale = kOne;
  Quat mCharacterOriginRotation = kNoRotation;
  Ref<GameScreenshotCapture> mGameScreenshotCapture;
  bool mScreenshotIsProcessing = false;
  Vec3 mHitPointPos = kZero;
  Vec3 mHitPointOffset = kZero;
  bool mIsDragCharacter = false;
  bool mBackgroundIsDragged = false;
  Ref<GameUISpriteIDButton> mImageAlbumButton;
  Ref<GameUISpriteIDButton> mCameraSwitchButton;
  Ref<GameUISwitchSpriteIDButton> mModeSwitchButton;
  Ref<ZuliCommon::DressOrganization::ZuliDressController> mDressController;
  Ref<ScaleTween> mFocusEffectTweenScale;
  float mFirstBackgroundWaitStart = 0;

  std::mutex mLock;
  bool _switchToCameraModeOnNextUpdate = false;
  bool _showAlbumOnNextUpdate = false;
  Subscription mCameraPermissionAnswer;
  Subscription mStoragePermissionAnswer;
  Subscription mRoutinePermissionAnswer;
  bool mRoutinePermissionArrived = false;
};

}  // namespace glimmora
