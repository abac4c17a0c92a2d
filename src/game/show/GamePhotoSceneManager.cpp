/*
 * Runs the photo studio scene around one GamePhotoSceneBgController, which shows either pictures
 * or a live camera behind the character. The base class's Init, Play and Clean steps are extended
 * here, while buttons and gestures end in calls to the controller, the character's transforms or
 * the screenshot capture. Mode changes are routines that hold the controller in ModeSwitch until
 * they finish, and the touch rules read that mode, so input waits for them. Permission answers
 * only raise flags under mLock, which OnAfterFrame takes and turns into routines. CleanBackground
 * stops this manager's routines before it clears the slots they work on.
 */
#include "game/show/GamePhotoSceneManager.h"

#include <algorithm>

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "ZuliCommon/GlobalCommon/ZuliTextureRefData.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/assets/KeyValueStore.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Localization.h"
#include "engine/ui/WidgetTween.h"
#include "game/services/GamePluginManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "game/show/GameScreenshotCapture.h"
#include "nimbo/AndroidPermissionsWrapper.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressController;
using ZuliCommon::GlobalCommon::ZuliGlobalDefs;
using ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings;

namespace {

constexpr char kUiRootName[] = "UI Root (2D) - Photo";
constexpr char kMoveBackgroundTipsTag[] = "Tips_MoveBackground";
constexpr char kFocusEffectTag[] = "Photo_Focus_Effect";
constexpr char kMoveBackgroundTipKey[] = "moveBackgroundTip";
constexpr float kBackgroundDistanceDivisor = 1.5f;
constexpr Vec3 kCharacterPosition{-0.15f, -0.7f, 0};
constexpr Vec3 kCharacterScale{2, 2, 2};
// Change of scale for one unit of pinch delta: a delta of 10 multiplies the scale by 1.08.
constexpr float kPinchScaleRate = 0.008f;
constexpr float kPinchMinScale = 0.5f;
constexpr float kTwoFingerTurnRate = -0.5f;
constexpr Vec3 kFlat{0, 0, 0};
// Euler angles in degrees. Turned 90 about X, a flat slot shows only its edge, which is the moment
// when its content can be replaced unseen.
constexpr Vec3 kEdgeOn{90, 0, 0};
constexpr float kFlipSeconds = 1;
constexpr float kCameraSwitchSeconds = 2;

AndroidPermissionsWrapper* Permissions() { return AndroidPermissionsWrapper::Instance(); }

// Without a wrapper this answers false, so callers take the asking path, and that path stops on
// the same missing wrapper.
bool IsGranted(const char* permission) {
  auto* wrapper = Permissions();
  return wrapper && wrapper->CheckSelfPermission(permission);
}

}  // namespace

// Scale 2 with delta 25 gives 2 * (1 + 0.008 * 25) = 2.4, if the maximum allows it. A large
// negative delta can turn the factor negative: with -200 it is -0.6, and the clamp brings the
// result back to 0.5. std::clamp needs SceneContentScaleMaxRatio() to be no less than 0.5.
float PinchedCharacterScale(float scale, float pinchDelta) {
  return std::clamp(scale * (1 + kPinchScaleRate * pinchDelta), kPinchMinScale,
                    GameMainController::SceneContentScaleMaxRatio());
}

// The sign turns the character against the sign of dx: a move of 100 gives -50 degrees.
float TwoFingerTurnDegrees(float dx) { return kTwoFingerTurnRate * dx; }

void GamePhotoSceneManager::Describe(Fields& fields) {
  GameSceneManagerBase::Describe(fields);
  fields.Add("backCameraShader", backCameraShader);
  fields.Add("frontCameraShader", frontCameraShader);
  fields.Add("screenshotCaptureTemplateName", screenshotCaptureTemplateName);
  fields.Add("embeddedBackgroundResourceName", embeddedBackgroundResourceName);
}

// Set-up and clean-up

void GamePhotoSceneManager::SetMainController(IZuliSceneManagerController* controller) {
  GameSceneManagerBase::SetMainController(controller);
  if (!mGameMainController) return;
  mCharacterRootTrans = mGameMainController->SceneCharacterRootTrans();
  mCharacterTrans = mGameMainController->SceneCharacterTrans();
  if (mCharacterTrans) {
    // Get-or-add keeps a second call from putting another player on the same character.
    mCharacterIdleAnimPlayer = mCharacterTrans->Object().GetOrAddComponent<ZuliRoleIdleAnimationPlayer>();
  }
}

// Can run again for the same manager: the controller is created and set up once, while the mode,
// the first picture and the waiting clock start afresh on each run.
void GamePhotoSceneManager::Init() {
  GameSceneManagerBase::Init();
  mPluginManager = GamePluginManager::ShareManager();
  mData = &GameData::SharedData();
  mDressController = ZuliDressController::SharedController();
  if (!mBackgroundController) {
    mBackgroundController = Object().GetOrAddComponent<GamePhotoSceneBgController>();
    mBackgroundController->SetUp(sceneBackgroundObjectTemplate, mBackgroundRootTrans, backCameraShader,
                                 frontCameraShader);
  }
  mBackgroundController->SetCurrBackgroundMode(BackgroundMode::Non);
  mBackgroundController->InitFirstImageBackground();
  // Start of the time that IsSceneReadyForInitialization measures against kFirstBackgroundWait.
  mFirstBackgroundWaitStart = TimeSinceStart();
}

// Holds the scene back while the first backdrop is still loading. The wait ends when the picture
// is up, when there is no entry to wait for, or when kFirstBackgroundWait has passed; in the last
// two cases the embedded texture takes the slot, so a failed load can't block the studio.
bool GamePhotoSceneManager::IsSceneReadyForInitialization() {
  if (mBackgroundController && !mBackgroundController->BackgroundImageIsUpdated()) {
    const bool overdue = TimeSinceStart() - mFirstBackgroundWaitStart >= kFirstBackgroundWait;
    if (mBackgroundController->HasImageBackgroundEntry() && !overdue) return false;
    LogWarning("GamePhotoSceneManager: no backdrop came, the studio starts with its own.");
    mBackgroundController->ShowEmbeddedImageBackground(
        ZuliPlatformSpecialSettings::LoadResourceMatchDevice<Texture>(embeddedBackgroundResourceName));
  }
  return GameSceneManagerBase::IsSceneReadyForInitialization();
}

void GamePhotoSceneManager::InitSceneElementTypes() {
  GameSceneManagerBase::InitSceneElementTypes();
  mOwnedSceneElementTypes |= SceneElementType::UI | SceneElementType::Content | SceneElementType::Background;
}

void GamePhotoSceneManager::InitBackgroundDistance() {
  GameSceneManagerBase::InitBackgroundDistance();
  // Works in place on the value present after the base call, so that call has to come first: a
  // distance of 30 becomes 20.
  mBackgroundDistance /= kBackgroundDistanceDivisor;
}

void GamePhotoSceneManager::InitBackground() {
  GameSceneManagerBase::InitBackground();
  // From mode Non the routine has no camera slot to turn away and only flips the picture in.
  // Touches stay refused until it sets ImageMode.
  StartRoutine(SwitchToImageMode());
}

void GamePhotoSceneManager::InitContent() {
  GameSceneManagerBase::InitContent();
  if (mCharacterRootTrans) mCharacterRootTrans->Object().SetActive(true);
  if (mCharacterTrans) mCharacterTrans->Object().SetActive(true);
  if (mDressController) {
    mDressController->UpdateStyleItems(true, true, true);
    mDressController->StopCharacterIdleAnimation(false);
  }
  if (mCharacterIdleAnimPlayer && mData) {
    mCharacterIdleAnimPlayer->SetEnabled(true);
    mCharacterIdleAnimPlayer->UpdateAnimationDatas(mData->CharacterPhotoPoseAnimPlayerData(), true, true);
  }
  if (mCharacterRootTrans) {
    // Set in world space, whereas the scale is local and RecordInitSceneInfos stores a local
    // position. The two positions agree only under a parent without an offset, turn or scale.
    mCharacterRootTrans->SetPosition(kCharacterPosition);
    mCharacterRootTrans->SetLocalScale(kCharacterScale);
  }
}

// Notes the pose that ResumeInitSceneInfos puts back: the rotation from the character, the
// position and scale from her root. Each transform is tested by itself, so one may be missing
// without losing the other's values.
void GamePhotoSceneManager::RecordInitSceneInfos() {
  GameSceneManagerBase::RecordInitSceneInfos();
  if (mCharacterTrans) mCharacterOriginRotation = mCharacterTrans->LocalRotation();
  if (!mCharacterRootTrans) return;
  mCharacterRootOriginPos = mCharacterRootTrans->LocalPosition();
  mCharacterRootOriginScale = mCharacterRootTrans->LocalScale();
}

void GamePhotoSceneManager::ResumeInitSceneInfos() {
  if (mCharacterRootTrans) {
    mCharacterRootTrans->SetLocalPosition(mCharacterRootOriginPos);
    mCharacterRootTrans->SetLocalScale(mCharacterRootOriginScale);
  }
  // The two-finger turn is hers, not the root's.
  if (mCharacterTrans) mCharacterTrans->SetLocalRotation(mCharacterOriginRotation);
  GameSceneManagerBase::ResumeInitSceneInfos();
}

// One walk serves both wiring and unwiring, so the same buttons are covered each way. Only wiring
// stores the three button pointers that the mode switches show, hide or toggle; unwiring leaves
// them as they are.
void GamePhotoSceneManager::WireSceneButtons(bool wire) {
  if (!mUiRootTrans) return;
  auto& root = mUiRootTrans->Object();
  for (const auto& button : root.GetComponentsInChildren<GameUISpriteIDButton>(Among::All)) {
    WireButton(*button, wire);
    if (!wire) continue;
    if (button->ButtonId() == GameButtonId::Photo_ImageAlbum) mImageAlbumButton = button;
    if (button->ButtonId() == GameButtonId::Photo_CameraSwitch) mCameraSwitchButton = button;
  }
  for (const auto& button : root.GetComponentsInChildren<GameUISwitchSpriteIDButton>(Among::All)) {
    WireButton(*button, wire);
    if (wire && button->ButtonId() == GameButtonId::Photo_ModeSwitch) mModeSwitchButton = button;
  }
}

void GamePhotoSceneManager::InitUI() {
  GameSceneManagerBase::InitUI();
  if (mUiRootTrans) mUiRootTrans->Object().SetName(kUiRootName);
  // With init set this only reads the stored flag; the second argument has no effect here.
  UpdateMoveBackgroundTips(true, false);
  WireSceneButtons(true);
  if (mGameMainController) {
    std::vector<ZuliGestureType> hints{ZuliGestureType::Drag, ZuliGestureType::TwoFingerDrag, ZuliGestureType::Pinch};
    mGameMainController->GesturePromptResetIcons(SceneId(), hints);
  }
  // The effect is looked up, then hidden until a tap. Without a ScaleTween on it, taps show no
  // focus effect.
  if (const auto focus = FindWithTag(kFocusEffectTag)) {
    mFocusEffectTweenScale = focus->GetComponent<ScaleTween>();
    focus->SetActive(false);
    if (mFocusEffectTweenScale) {
      mFocusEffectTweenScale->onFinished.Add(this, &GamePhotoSceneManager::OnFocusEffectFinished);
    }
  }
  // TakePhoto refuses to start while this pointer is set, and the touch rules refuse while the
  // flag is, so both are cleared for a new visit.
  mGameScreenshotCapture = nullptr;
  mScreenshotIsProcessing = false;
}

void GamePhotoSceneManager::CleanUI() {
  // Unwiring walks the tree under mUiRootTrans, so it is done before the base class cleans the UI.
  WireSceneButtons(false);
  GameSceneManagerBase::CleanUI();
}

// Has two uses. With init it reads the flag and hides the tip if it is 1; a missing key counts as
// 0 and leaves the tip alone. Otherwise it stores the opposite of active: the end of a backdrop
// drag passes false, which stores 1, and the next init finds the 1 and hides the tip. If the tip
// object isn't found, nothing is read or stored.
void GamePhotoSceneManager::UpdateMoveBackgroundTips(bool init, bool active) {
  if (!mMoveBackgroundTips) mMoveBackgroundTips = FindWithTag(kMoveBackgroundTipsTag);
  if (!mMoveBackgroundTips) return;
  if (init) {
    mMoveBackgroundFlags = Store().GetInt(kMoveBackgroundTipKey, 0);
    if (mMoveBackgroundFlags == 1) mMoveBackgroundTips->SetActive(false);
    return;
  }
  Store().SetInt(kMoveBackgroundTipKey, active ? 0 : 1);
  if (mData) mData->SaveRecord();
  mMoveBackgroundTips->SetActive(active);
}

void GamePhotoSceneManager::PlayStart() {
  GameSceneManagerBase::PlayStart();
  if (mGameMainController && mData) {
    mGameMainController->PlayBgMusic(mData->BgMusicResourceName(GameBgMusicType::CinemaAndPhotoStudio), true);
  }
  // Starts the toggle so that the first press of Common_Effect calls DressShowPhotoSuitEffect.
  mIsDressedEffectIsShowed = true;
}

void GamePhotoSceneManager::PlayUpdate() {
  GameSceneManagerBase::PlayUpdate();
  // Checked on every play update, because the screen can be turned while the camera picture is
  // showing.
  if (mBackgroundController) mBackgroundController->UpdateCameraBackgroundTextureDirection();
}

void GamePhotoSceneManager::PlayEnd() {
  // Non doesn't count as idle in SceneIsIdling, so scene and UI touches are refused from here on.
  if (mBackgroundController) mBackgroundController->SetCurrBackgroundMode(BackgroundMode::Non);
  GameSceneManagerBase::PlayEnd();
}

void GamePhotoSceneManager::CleanContent() {
  if (mCharacterIdleAnimPlayer) mCharacterIdleAnimPlayer->SetEnabled(true);
  if (mCharacterTrans) mCharacterTrans->Object().SetActive(false);
  if (mCharacterRootTrans) mCharacterRootTrans->Object().SetActive(false);
  GameSceneManagerBase::CleanContent();
}

void GamePhotoSceneManager::CleanBackground() {
  // Comes first, so that a switch stopped halfway can't resume and work on slots that the next
  // lines have cleaned.
  StopAllRoutines();
  if (mBackgroundController) {
    mBackgroundController->CleanImageBackground();
    mBackgroundController->CleanCameraBackground();
    // A stopped pick may not reach the callback that clears this flag, and SceneIsIdling would
    // then keep refusing touches.
    mBackgroundController->SetAlbumPictureIsProcessing(false);
  }
  DropPermissionHandlers();
  GameSceneManagerBase::CleanBackground();
}

// The subscriptions go before the flags. In the other order, an answer arriving in between could
// raise a flag again and start a switch for a scene that has been cleaned.
void GamePhotoSceneManager::DropPermissionHandlers() {
  mCameraPermissionAnswer.reset();
  mStoragePermissionAnswer.reset();
  mRoutinePermissionAnswer.reset();
  const std::scoped_lock lock(mLock);
  _switchToCameraModeOnNextUpdate = false;
  _showAlbumOnNextUpdate = false;
}

// Touch rules

bool GamePhotoSceneManager::SceneIsIdling() const {
  if (!mBackgroundController) return false;
  const auto mode = mBackgroundController->CurrBackgroundMode();
  // Non and ModeSwitch both count as busy. Switching between front and back camera from the button
  // leaves the mode at CameraMode, so it needs the separate CameraIsSwitching test.
  return (mode == BackgroundMode::ImageMode || mode == BackgroundMode::CameraMode) &&
         !mBackgroundController->AlbumPictureIsProcessing() && !mBackgroundController->CameraIsSwitching();
}

bool GamePhotoSceneManager::AllowSceneTouch() {
  return Status() == SceneStatus::ScenePlay && !mScreenshotIsProcessing && SceneIsIdling() &&
         GameSceneManagerBase::AllowSceneTouch();
}

bool GamePhotoSceneManager::AllowUITouch() {
  return SceneIsIdling() && Status() == SceneStatus::ScenePlay && !mScreenshotIsProcessing &&
         GameSceneManagerBase::AllowUITouch();
}

// Mode switching

Routine GamePhotoSceneManager::SwitchToImageMode() {
  co_await EndOfFrame();
  if (!mBackgroundController) co_return;
  // Read before the next line overwrites it, as it decides whether there is a camera slot to turn
  // away.
  const auto previous = mBackgroundController->CurrBackgroundMode();
  mBackgroundController->SetCurrBackgroundMode(BackgroundMode::ModeSwitch);
  if (mCameraSwitchButton) mCameraSwitchButton->Object().SetActive(false);
  if (previous == BackgroundMode::CameraMode) {
    Routine flip = GamePhotoSceneBgController::RotateBackground(mBackgroundController->CurrCameraBackgroundTrans(),
                                                                kFlipSeconds, kFlat, kEdgeOn);
    co_await flip;
    // Only after the flip: the live picture is needed until the slot stands edge-on.
    mBackgroundController->CleanCameraBackground();
  }
  mBackgroundController->InitPreloadedImageBackground();
  // The new slot starts edge-on, where the old one ended, so the two half turns look like one
  // flip.
  Routine flip = GamePhotoSceneBgController::RotateBackground(mBackgroundController->CurrImageBackgroundTrans(),
                                                              kFlipSeconds, kEdgeOn, kFlat);
  co_await flip;
  if (mImageAlbumButton) mImageAlbumButton->Object().SetActive(true);
  mBackgroundController->SetCurrBackgroundMode(BackgroundMode::ImageMode);
  // On stands for picture mode; SwitchToCameraModeRoutine sets the same button to off.
  if (mModeSwitchButton) mModeSwitchButton->SetIsOn(true);
}

// Without the permission this only asks and ends, with the mode unchanged. A grant comes back
// through HandlePermissionRequest and OnAfterFrame, which start the routine; a refusal leaves the
// studio as it was.
Routine GamePhotoSceneManager::SwitchToCameraMode() {
  if (IsGranted(kCameraPermission)) {
    Routine routine = SwitchToCameraModeRoutine();
    co_await routine;
    co_return;
  }
  RequestCameraPermissions();
}

void GamePhotoSceneManager::RequestCameraPermissions() {
  auto* wrapper = Permissions();
  if (!wrapper) return;
  // Subscribed before the request is made, so that even an immediate answer is heard. The handle
  // is a member because the answer comes after this method has returned.
  mCameraPermissionAnswer = wrapper->OnRequestPermissionsResultEvent.Add(
      [this](const std::vector<std::string>& permissions, const std::vector<bool>& isGranted) {
        HandlePermissionRequest(permissions, isGranted);
      });
  wrapper->RequestPermissions({kCameraPermission});
}

void GamePhotoSceneManager::HandlePermissionRequest(const std::vector<std::string>& permissions,
                                                    const std::vector<bool>& isGranted) {
  mCameraPermissionAnswer.reset();
  if (!WasPermissionGranted(kCameraPermission, permissions, isGranted)) return;
  const std::scoped_lock lock(mLock);
  // Only noted here: the answer may come on another thread, while routines are started from the
  // frame loop.
  _switchToCameraModeOnNextUpdate = true;
}

Routine GamePhotoSceneManager::SwitchToCameraModeRoutine() {
  co_await EndOfFrame();
  if (!mBackgroundController) co_return;
  // Tested before the mode or any button is touched, so that after the alert the current backdrop
  // simply stays in use.
  if (!ZuliPlatformSpecialSettings::CameraDeviceIsAvailable()) {
    if (!mPluginManager) co_return;
    Routine alert = mPluginManager->AlertViewShow(Localized("txt_prompt_title_info"),
                                                  Localized("txt_prompt_info_camera_not_available"),
                                                  Localized("txt_prompt_button_ok"), "");
    co_await alert;
    co_return;
  }
  // Asks again within the routine and waits here for the answer, so the switch goes on only with a
  // permission that holds at this moment.
  if (!IsGranted(kCameraPermission)) {
    auto* wrapper = Permissions();
    if (!wrapper) co_return;
    {
      const std::scoped_lock lock(mLock);
      // Cleared before subscribing; a value left from an earlier request would end the wait at
      // once.
      mRoutinePermissionArrived = false;
    }
    // Ends the wait on whatever answer comes, granted or not. The result is read afterwards with
    // IsGranted, so the arguments aren't needed.
    mRoutinePermissionAnswer =
        wrapper->OnRequestPermissionsResultEvent.Add([this](const std::vector<std::string>&, const std::vector<bool>&) {
          const std::scoped_lock lock(mLock);
          mRoutinePermissionArrived = true;
        });
    wrapper->RequestPermissions({kCameraPermission});
    while (true) {
      {
        // The lock is confined to this block and released before the routine suspends. Held across
        // the wait, it would block the callback that sets the flag.
        const std::scoped_lock lock(mLock);
        if (mRoutinePermissionArrived) break;
      }
      co_await EndOfFrame();
    }
    mRoutinePermissionAnswer.reset();
    if (!IsGranted(kCameraPermission)) co_return;
  }
  const auto previous = mBackgroundController->CurrBackgroundMode();
  mBackgroundController->SetCurrBackgroundMode(BackgroundMode::ModeSwitch);
  if (mImageAlbumButton) mImageAlbumButton->Object().SetActive(false);
  if (previous == BackgroundMode::ImageMode) {
    Routine flip = GamePhotoSceneBgController::RotateBackground(mBackgroundController->CurrImageBackgroundTrans(),
                                                                kFlipSeconds, kFlat, kEdgeOn);
    co_await flip;
    // The counterpart of InitPreloadedImageBackground in SwitchToImageMode, run once the picture
    // slot is edge-on and out of sight.
    mBackgroundController->CleanPreloadedImageBackground();
  }
  mBackgroundController->InitCameraBackground();
  // Forced, as this is the camera's first start in this mode; the camera button passes false. The
  // lines below run once the switch ends, and it reports no result to them.
  Routine switching = mBackgroundController->SwitchCamera(kCameraSwitchSeconds, true);
  co_await switching;
  // The button stays hidden when there is no other camera to change to.
  if (mCameraSwitchButton && mBackgroundController->CanSwitchCamera()) {
    mCameraSwitchButton->Object().SetActive(true);
  }
  mBackgroundController->SetCurrBackgroundMode(BackgroundMode::CameraMode);
  if (mModeSwitchButton) mModeSwitchButton->SetIsOn(false);
}

// Takes both flags in one locked step, and the exchange makes each grant start one routine. The
// routines start after the lock is released, because SwitchToCameraModeRoutine locks mLock itself.
void GamePhotoSceneManager::OnAfterFrame() {
  bool toCamera = false;
  bool toAlbum = false;
  {
    const std::scoped_lock lock(mLock);
    toCamera = std::exchange(_switchToCameraModeOnNextUpdate, false);
    toAlbum = std::exchange(_showAlbumOnNextUpdate, false);
  }
  if (toCamera) StartRoutine(SwitchToCameraModeRoutine());
  if (toAlbum) StartRoutine(ShowAlbumRoutine());
}

// Album pictures

void GamePhotoSceneManager::SelectImageFromAlbum() {
  if (IsGranted(kReadStoragePermission)) {
    StartRoutine(ShowAlbumRoutine());
    return;
  }
  RequestStoragePermissions();
}

void GamePhotoSceneManager::RequestStoragePermissions() {
  LogWarning("Requesting storage permissions.");
  auto* wrapper = Permissions();
  if (!wrapper) return;
  mStoragePermissionAnswer = wrapper->OnRequestPermissionsResultEvent.Add(
      [this](const std::vector<std::string>& permissions, const std::vector<bool>& isGranted) {
        HandleStoragePermissionRequest(permissions, isGranted);
      });
  wrapper->RequestPermissions({kReadStoragePermission});
}

// A refusal, or an answer without the storage permission, leaves the flag down, and the album
// stays closed until the button is pressed again.
void GamePhotoSceneManager::HandleStoragePermissionRequest(const std::vector<std::string>& permissions,
                                                           const std::vector<bool>& isGranted) {
  mStoragePermissionAnswer.reset();
  if (!WasPermissionGranted(kReadStoragePermission, permissions, isGranted)) return;
  LogWarning("Has storage permissions.");
  const std::scoped_lock lock(mLock);
  _showAlbumOnNextUpdate = true;
}

Routine GamePhotoSceneManager::ShowAlbumRoutine() {
  if (!mBackgroundController || !mPluginManager) co_return;
  // Refuses touches while the picker is open; ImageBackgroundPickedFromPhotoAlbum clears it.
  mBackgroundController->SetAlbumPictureIsProcessing(true);
  // The picker gets the album button's place on the screen, or 0, 0 when the button or its camera
  // is missing.
  Vec2 position{0, 0};
  if (mImageAlbumButton) {
    if (const auto camera = Camera::ForLayer(mImageAlbumButton->Object().Layer())) {
      position = Vec2(camera->WorldToScreen(mImageAlbumButton->Trans().Position()));
    }
  }
  // The answer can come long after this call, so the callback tests the reference before using it.
  Ref<GamePhotoSceneManager> self(this);
  Routine pick =
      mPluginManager->PhotoAlbumPickImage(position.x, position.y, [self](std::shared_ptr<ZuliTextureRefData> picture) {
        if (self) self->ImageBackgroundPickedFromPhotoAlbum(picture);
      });
  co_await pick;
}

void GamePhotoSceneManager::ImageBackgroundPickedFromPhotoAlbum(
    const std::shared_ptr<ZuliTextureRefData>& pTextureData) {
  if (!mBackgroundController) return;
  mBackgroundController->SetImage(pTextureData);
  // Cleared after SetImage, so that touches stay refused while the carousel takes in the new
  // picture.
  mBackgroundController->SetAlbumPictureIsProcessing(false);
}

// Buttons and the back key

bool GamePhotoSceneManager::ProcessButtonClick(const IGameUIButtonIdentifier& button) {
  switch (button.ButtonId()) {
    case GameButtonId::Common_Next:
      LeaveFor(GameSceneId::RedCarpet);
      return true;
    case GameButtonId::Common_Back:
      LeaveFor(GameSceneId::Main);
      return true;
    case GameButtonId::Common_Shoot:
      TakePhoto();
      return true;
    case GameButtonId::Common_Effect:
      if (mDressController) {
        // The flag tells which effect is up, and a press calls for the other one. It is turned
        // over even without a dress controller.
        if (mIsDressedEffectIsShowed) {
          mDressController->DressShowPhotoSuitEffect();
        } else {
          mDressController->DressShowPhotoDressedEffect();
        }
      }
      mIsDressedEffectIsShowed = !mIsDressedEffectIsShowed;
      return true;
    case GameButtonId::Photo_ModeSwitch:
      if (!mBackgroundController) return true;
      switch (mBackgroundController->CurrBackgroundMode()) {
        // Non is handled like ImageMode: whatever isn't the camera switches to the camera.
        case BackgroundMode::Non:
        case BackgroundMode::ImageMode:
          StartRoutine(SwitchToCameraMode());
          break;
        case BackgroundMode::CameraMode:
          StartRoutine(SwitchToImageMode());
          break;
        // A press during a switch is used up without effect; a second routine would work on the
        // same slots as the first.
        case BackgroundMode::ModeSwitch:
          break;
      }
      return true;
    case GameButtonId::Photo_CameraSwitch:
      if (mBackgroundController) {
        // Started on the controller, unlike the mode switches, which are routines of this manager.
        mBackgroundController->StartRoutine(mBackgroundController->SwitchCamera(kCameraSwitchSeconds, false));
      }
      return true;
    case GameButtonId::Photo_ImageAlbum:
      SelectImageFromAlbum();
      return true;
    case GameButtonId::Photo_ImagePrev:
      if (mBackgroundController) mBackgroundController->SelectNextImage(false);
      return true;
    case GameButtonId::Photo_ImageNext:
      if (mBackgroundController) mBackgroundController->SelectNextImage(true);
      return true;
    default:
      return GameSceneManagerBase::ProcessButtonClick(button);
  }
}

// Allows one capture at a time. The processing flag is raised only once a capture with its
// component exists, so a failed start leaves touches allowed; an instance without the component is
// destroyed again.
void GamePhotoSceneManager::TakePhoto() {
  if (mGameScreenshotCapture) return;
  const auto capture = Instantiate(Resources().Find<Template>(screenshotCaptureTemplateName));
  if (!capture) return;
  mGameScreenshotCapture = capture->GetComponent<GameScreenshotCapture>();
  if (!mGameScreenshotCapture) {
    Destroy(capture);
    return;
  }
  mGameScreenshotCapture->onScreenshotProcessFinished.Add(this, &GamePhotoSceneManager::OnScreenshotProcessFinished);
  mScreenshotIsProcessing = true;
}

void GamePhotoSceneManager::OnScreenshotProcessFinished() {
  mGameScreenshotCapture = nullptr;
  if (mGameMainController) mGameMainController->RequestCleanAssets();
  mScreenshotIsProcessing = false;
}

// The base class has the first say. During play the key leaves for the map, not for Main as the
// back button does. While a photo is processed the key goes to the capture instead and still
// counts as used, so the scene isn't left in the middle of it.
bool GamePhotoSceneManager::ProcessBackEvent() {
  if (GameSceneManagerBase::ProcessBackEvent()) return true;
  if (Status() != SceneStatus::ScenePlay) return false;
  if (!mScreenshotIsProcessing) {
    LeaveFor(GameSceneId::Map);
  } else if (mGameScreenshotCapture) {
    mGameScreenshotCapture->ProcessBackEvent();
  }
  return true;
}

// Gestures

void GamePhotoSceneManager::InitSceneGestureTypes() {
  GameSceneManagerBase::InitSceneGestureTypes();
  mValidGestureTypes = mValidGestureTypes | ZuliGestureType::Tap | ZuliGestureType::Drag | ZuliGestureType::Pinch |
                       ZuliGestureType::Swipe | ZuliGestureType::TwoFingerDrag | ZuliGestureType::Down;
}

void GamePhotoSceneManager::InitSceneGestureMaps() {
  GameSceneManagerBase::InitSceneGestureMaps();
  // Both lines assign, so they replace a list the base class may have set for that gesture. Each
  // pairs two gestures made with the same number of fingers.
  mInferiorityGestureMaps[ZuliGestureType::Pinch] = {ZuliGestureType::TwoFingerDrag};
  mInferiorityGestureMaps[ZuliGestureType::Swipe] = {ZuliGestureType::Drag};
}

void GamePhotoSceneManager::MarkGestureUsed(ZuliGestureType gesture) {
  if (mGameMainController) mGameMainController->GesturePromptGestureUsed(SceneId(), gesture);
}

bool GamePhotoSceneManager::ProcessSceneTapAfterBase(const TapGesture& gesture) {
  if (GameSceneManagerBase::ProcessSceneTapAfterBase(gesture) || !mFocusEffectTweenScale) return true;
  auto& focus = mFocusEffectTweenScale->Object();
  if (const auto camera = Camera::ForLayer(focus.Layer())) {
    // Only x and y are taken from the conversion; the effect keeps its own z and with it its depth
    // among the UI.
    const Vec3 at = camera->ScreenToWorld({gesture.position, 0});
    focus.Trans().SetPosition({at.x, at.y, focus.Trans().Position().z});
  }
  focus.SetActive(true);
  mFocusEffectTweenScale->PlayForward();
  return true;
}

void GamePhotoSceneManager::OnFocusEffectFinished() {
  if (!mFocusEffectTweenScale) return;
  // Rewound before hiding, so that the next tap's PlayForward has the whole effect to run again.
  mFocusEffectTweenScale->ResetToBeginning();
  mFocusEffectTweenScale->Object().SetActive(false);
}

bool GamePhotoSceneManager::ProcessSceneDragAfterBase(const DragGesture& gesture) {
  if (GameSceneManagerBase::ProcessSceneDragAfterBase(gesture)) return true;
  if (!mMainCamera || !mCharacterRootTrans || !mContentRootTrans || !mBackgroundRootTrans) return false;
  // Finds the touched point at the backdrop's depth and gives its x in the backdrop root's own
  // space, the unit in which drags are passed to the controller.
  const auto backgroundLocalX = [&] {
    const Vec3 world = ZuliGlobalDefs::GetWorldPos(*mMainCamera, gesture.position, mBackgroundRootTrans->Position().z);
    return mBackgroundRootTrans->InverseTransformPoint(world).x;
  };
  switch (gesture.phase) {
    case GesturePhase::Started: {
      const auto picked = ZuliGlobalDefs::PickObject(*mMainCamera, gesture.position);
      // Decided once at the start and kept for the whole drag, even if the finger slides off her.
      // A drag that begins on anything else, or on nothing, moves the backdrop.
      mIsDragCharacter = picked && picked.Get() == &mCharacterRootTrans->Object();
      mBackgroundIsDragged = !mIsDragCharacter;
      if (mIsDragCharacter) {
        mHitPointPos = ZuliGlobalDefs::GetWorldPos(*mMainCamera, gesture.position, mContentRootTrans->Position().z);
        // Keeping the offset stops her from jumping to the finger. Touched at x 1.0 while she
        // stands at -0.15, the offset is 1.15; a finger at 1.5 then puts her at 0.35.
        mHitPointOffset = mHitPointPos - mCharacterRootTrans->Position();
      } else if (mBackgroundController) {
        mBackgroundController->OnGestureStartDrag();
        mHitPointPos = {backgroundLocalX(), 0, 0};
      }
      break;
    }
    case GesturePhase::Updated:
      if (mIsDragCharacter) {
        mCharacterRootTrans->SetPosition(
            ZuliGlobalDefs::GetWorldPos(*mMainCamera, gesture.position, mContentRootTrans->Position().z) -
            mHitPointOffset);
      } else if (mBackgroundIsDragged && mBackgroundController) {
        const float x = backgroundLocalX();
        // The controller gets steps, not a total: touches at 1.0, 1.2 and 1.5 give 0.2 and then
        // 0.3. The stored point has to move along, or earlier steps would be counted again.
        const Vec3 delta{x - mHitPointPos.x, 0, 0};
        mHitPointPos.x = x;
        mBackgroundController->OnGestureDraging(delta);
      }
      break;
    case GesturePhase::Ended:
      MarkGestureUsed(ZuliGestureType::Drag);
      if (mBackgroundIsDragged && mBackgroundController) {
        mBackgroundController->OnGestureEndDrag();
        UpdateMoveBackgroundTips(false, false);
      }
      // Only the backdrop flag is cleared. mIsDragCharacter keeps its value until the next drag
      // starts, and ProcessSceneSwipeAfterBase reads it.
      mBackgroundIsDragged = false;
      break;
    case GesturePhase::None:
      break;
  }
  // True only for a drag of the character; a backdrop drag is carried out and still reported as
  // not handled.
  return mIsDragCharacter;
}

bool GamePhotoSceneManager::ProcessScenePinchAfterBase(const PinchGesture& gesture) {
  if (GameSceneManagerBase::ProcessScenePinchAfterBase(gesture)) return true;
  if (!mMainCamera || !mCharacterRootTrans || !mContentRootTrans) return true;
  switch (gesture.phase) {
    case GesturePhase::Started:
      mHitPointPos = ZuliGlobalDefs::GetWorldPos(*mMainCamera, gesture.position, mCharacterRootTrans->Position().z);
      // The fingers' sideways position is replaced by the content root's, so only their height
      // chooses the point she is scaled around.
      mHitPointPos.x = mContentRootTrans->Position().x;
      mHitPointOffset = mHitPointPos - mCharacterRootTrans->Position();
      break;
    case GesturePhase::Updated: {
      const float scale = mCharacterRootTrans->LocalScale().x;
      // Guards the division by scale below.
      if (scale == 0) break;
      const float next = PinchedCharacterScale(scale, gesture.delta);
      // The offset grows with her, which keeps the point between the fingers in place. With the
      // point at y 0.5 and her root at -0.7, going from 2 to 2.4 stretches the offset from 1.2 to
      // 1.44 and puts the root at -0.94. At a scale limit the ratio is 1 and she stays put.
      mHitPointOffset = mHitPointOffset * (next / scale);
      mCharacterRootTrans->SetLocalScale({next, next, next});
      mCharacterRootTrans->SetPosition(mHitPointPos - mHitPointOffset);
      break;
    }
    case GesturePhase::Ended:
      MarkGestureUsed(ZuliGestureType::Pinch);
      break;
    case GesturePhase::None:
      break;
  }
  return true;
}

bool GamePhotoSceneManager::ProcessSceneTwoFingerDragAfterBase(const DragGesture& gesture) {
  if (GameSceneManagerBase::ProcessSceneTwoFingerDragAfterBase(gesture)) return true;
  if (gesture.phase == GesturePhase::Updated && mCharacterTrans) {
    // Turns the character and not her root, so dragging and pinching, which work on the root, are
    // unaffected.
    mCharacterTrans->Rotate({0, TwoFingerTurnDegrees(gesture.deltaMove.x), 0});
  } else if (gesture.phase == GesturePhase::Ended) {
    MarkGestureUsed(ZuliGestureType::TwoFingerDrag);
  }
  return true;
}

bool GamePhotoSceneManager::ProcessSceneSwipeAfterBase(const SwipeGesture& gesture) {
  if (GameSceneManagerBase::ProcessSceneSwipeAfterBase(gesture)) return true;
  // A quick drag of the character can also be seen as a swipe; the flag left by that drag keeps it
  // from changing the backdrop.
  if (!mMainCamera || !mBackgroundRootTrans || mIsDragCharacter) return false;
  const auto picked = ZuliGlobalDefs::PickObject(*mMainCamera, gesture.startPosition);
  if (!picked || picked.Get() != &mBackgroundRootTrans->Object()) return false;
  // A vertical swipe that starts on the backdrop does nothing but still counts as handled.
  if ((gesture.direction == SwipeDirection::Right || gesture.direction == SwipeDirection::Left) &&
      mBackgroundController) {
    mBackgroundController->OnGestureSwip(gesture);
  }
  return true;
}

}  // namespace glimmora
