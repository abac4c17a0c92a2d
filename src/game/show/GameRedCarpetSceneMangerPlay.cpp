/*
 * Plays the red carpet once it is set up: a timed arrival, then a free walk driven by taps.
 * mPlayStatus steers it all, deciding what PlayUpdate does each frame and which touches, buttons
 * and back presses count. A tapped marker sends the heroine walking and repeats an effect until a
 * station calls StartInteraction; the station later calls ResetNavMeshAgent, which brings out the
 * next marker and opens the scene to taps again. Waiting is done in routines, and the manager
 * keeps handles to the main ones so that StopAllFlows can end them early.
 */
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdController.h"
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdFadeDisplay.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "ZuliCommon/GlobalCommon/ZuliUIScreenMask.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/NavigationAgent.h"
#include "engine/render/Camera.h"
#include "game/services/GamePluginManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "game/show/GameRedCarpetSceneManger.h"
#include "game/show/GameScreenshotCapture.h"

namespace glimmora {

using ZuliCommon::EmbeddedAdvertising::ZuliAdController;
using ZuliCommon::EmbeddedAdvertising::ZuliAdFadeDisplay;
using ZuliCommon::GlobalCommon::ZuliGlobalDefs;
using ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings;

namespace {

// These three waits follow one another: she appears at 5.167 s, the wave sounds at 11.167 s, and
// the switch to the free walk starts at 12.167 s, with its fade still to come.
constexpr float kHeroineShownAfter = 5.167f;
constexpr float kWaveAfter = 6;
constexpr float kFreeWalkAfter = 1;
constexpr float kCameraFollowSeconds = 0.1f;
constexpr Vec3 kFlasherPosition{0, 0, 0.6f};
constexpr float kFlashPauseMin = 0.15f;
constexpr float kFlashPauseMax = 0.55f;
constexpr float kSwitchFadeSeconds = 1;
constexpr Vec3 kFreeWalkStartPosition{-0.64f, 0, 0.376f};
constexpr Vec3 kFreeWalkStartEuler{0, -160, 0};
constexpr Vec3 kFreeWalkCameraPosition{0, 0.98f, -1.8f};
constexpr Vec3 kFreeWalkCameraEuler{11, 0, 0};
constexpr float kHeadingSeconds = 2.5f;
// A little shorter than the repeat time, so an effect is gone about 0.033 s before the next one
// appears.
constexpr float kTapEffectLife = 1.667f;
constexpr float kTapEffectRepeat = 1.7f;
constexpr Vec3 kArrowEffectPosition{-0.4879f, 0.1f, -9.8f};
constexpr char kArrowClip[] = "redcarpet_Arrow_0010";
constexpr char kLimousineLeaves[] = "map_Limo_001";
constexpr char kMarkerTag[] = "Redcarpet_InterAction";
constexpr char kPenTag[] = "Pen";
constexpr char kStandingClip[] = "idle";

// The pen's box and the reach at which the drag is done; the drag's pixels scale down by this.
constexpr float kPenPixelsPerUnit = 3000;
constexpr Vec3 kPenMin{-0.09f, -0.01518f, -0.0289f};
constexpr Vec3 kPenMax{0.038f, 0.0685f, 0.0548f};
constexpr float kPenFinishX = -0.0455f;

}  // namespace

Vec3 DraggedPenPosition(Vec3 position, Vec2 move) {
  // A leftward drag raises x, and a vertical one moves y and z by equal amounts in opposite
  // directions. From (-0.09, 0, 0) a move of (-30, 15) pixels adds (0.01, 0.005, -0.005) and gives
  // (-0.08, 0.005, -0.005), which the box leaves unchanged.
  return glm::clamp(position + Vec3(-move.x, move.y, -move.y) / kPenPixelsPerUnit, kPenMin, kPenMax);
}

bool PenDragIsFinished(Vec3 position) { return position.x >= kPenFinishX; }

// The arrival

Routine GameRedCarpetSceneManger::SwitchToEnterFlowMode() {
  // Jumps straight to the rig's pose. PlayUpdate only eases towards it, so without this the camera
  // would be seen sliding over from its set-up place.
  if (mMainCamera && mCameraMoveParent && mCameraFocus) {
    mMainCamera->Trans().SetPosition(mCameraMoveParent->Trans().Position());
    mMainCamera->Trans().LookAt(mCameraFocus->Trans().Position());
  }
  // No wait lies between this and EnterFlow below, so the status has moved on before the routine
  // first pauses.
  mPlayStatus = PlayStatus::SwitchMode;
  if (mCharacterRootTrans) mCharacterRootTrans->ResetLocal();
  if (mCharacterAnimationPlayer) mCharacterAnimationPlayer->SetEnabled(true);
  if (mCharacterTrans) mCharacterTrans->Object().SetActive(false);
  mPlayStatus = PlayStatus::EnterFlow;
  // The animation that carries the camera's targets sits on the parent of the focus object, so
  // playing it is what makes the shot fly.
  if (mCameraFocus && mCameraFocus->Trans().Parent()) {
    if (const auto rig = mCameraFocus->Trans().Parent()->Object().GetComponent<Animation>()) rig->PlayDefault();
  }
  if (mCar) {
    if (const auto car = mCar->GetComponent<Animation>()) car->PlayDefault();
  }
  co_await Seconds(kHeroineShownAfter);
  if (mCharacterTrans) mCharacterTrans->Object().SetActive(true);
  // A player that has not run yet knows no parts, and would show her for a frame where she stood before she steps out.
  if (mCharacterAnimationPlayer) mCharacterAnimationPlayer->UpdateAnimationTargets();
  GiveIdleSet(mData->CharacterRedCarpetGetOffData(), false);
  // Not awaited: the flashes run beside the timeline until StopFlasher below.
  StartRoutine(StartFlasher());
  co_await Seconds(kWaveAfter);
  PlayAnimFlowAudio(mCharacterWaveAudioResName, false, true);
  co_await Seconds(kFreeWalkAfter);
  StopFlasher();
  // The switch is a routine of its own with its own handle, so this one can finish while the fade
  // still runs.
  mFreeWalkSwitch = StartRoutine(SwitchToFreeWalkMode());
}

Routine GameRedCarpetSceneManger::StartFlasher() {
  mIsCanFlasher = true;
  if (mMainCamera) {
    mPhotoFlasherObject = ZuliGlobalDefs::AddChild(
        Ref<SceneObject>(&mMainCamera->Object()),
        ZuliPlatformSpecialSettings::LoadResourceMatchDevice<Template>(photoFlasherResourceName));
    if (mPhotoFlasherObject) mPhotoFlasherObject->Trans().SetLocalPosition(kFlasherPosition);
  }
  // After StopFlasher the routine may sleep for up to 0.55 s more before it sees the flag and
  // ends. The object is tested on each pass, so without one the flash is still heard.
  while (mIsCanFlasher) {
    if (mPhotoFlasherObject) {
      if (const auto flash = mPhotoFlasherObject->GetComponent<ParticleSystem>()) flash->Play();
    }
    PlayAnimFlowAudio(mPhotoFlasherAudioResName, false, true);
    co_await Seconds(RandomFloat(kFlashPauseMin, kFlashPauseMax));
  }
}

// Clears the flag that ends the loop and removes the flasher. A second call finds a null object
// and does nothing more, which matters because both the arrival and StopAllFlows call it.
void GameRedCarpetSceneManger::StopFlasher() {
  mIsCanFlasher = false;
  if (mPhotoFlasherObject) Destroy(mPhotoFlasherObject);
  mPhotoFlasherObject = nullptr;
}

Routine GameRedCarpetSceneManger::SwitchToFreeWalkMode() {
  // Read before the status is overwritten on the next line; it decides whether the white fades are
  // used at all.
  const bool fromArrival = mPlayStatus == PlayStatus::EnterFlow;
  // While this status lasts, scene touches, buttons and the back key are all refused, so nothing
  // can interfere with the half-made change.
  mPlayStatus = PlayStatus::SwitchMode;
  const auto mask = mGameMainController->MainScreenMask();
  if (fromArrival && mask) {
    // Tells StopAllFlows that the mask may be partly white and has to be cleared if this routine
    // is stopped during the wait.
    mMaskIsFading = true;
    auto fade = mask->FadeMask(kWhite, kSwitchFadeSeconds);
    co_await fade;
    mMaskIsFading = false;
  }
  if (mCar) {
    if (const auto car = mCar->GetComponent<Animation>()) car->Play(kLimousineLeaves);
  }
  if (mCharacterRootTrans) {
    // The heroine, car and camera change places while the screen is white. She is placed before
    // the agent is enabled, so it starts from here and not from where the arrival left her.
    mCharacterRootTrans->SetLocalPosition(kFreeWalkStartPosition);
    mCharacterRootTrans->SetLocalEuler(kFreeWalkStartEuler);
  }
  if (mCharacterRootAgent) mCharacterRootAgent->SetEnabled(true);
  GiveIdleSet(mData->CharacterRedCarpetAnimPlayerData(), false);
  if (mCharacterAnimationPlayer) mCharacterAnimationPlayer->SetEnabled(true);
  if (mMainCamera && mCharacterRootTrans) {
    // As a child of her root the camera follows the walk by itself, so PlayUpdate moves it only
    // during the arrival.
    mMainCamera->Trans().SetParent(mCharacterRootTrans, Keep::LocalPlace);
    PlaceCamera(kFreeWalkCameraPosition, kFreeWalkCameraEuler);
  }
  // Not awaited, so the free walk is already open to taps while the white clears.
  if (fromArrival) mGameMainController->ScreenFadeMask(kWhite.WithAlpha(0), kSwitchFadeSeconds);
  mGameMainController->PlayBgMusic(mData->BgMusicResourceName(GameBgMusicType::CinemaAndPhotoStudio), true);
  mPlayStatus = PlayStatus::FreeWalk;
}

// Every frame

void GameRedCarpetSceneManger::PlayUpdate() {
  GameSceneManagerBase::PlayUpdate();
  if (mPlayStatus == PlayStatus::EnterFlow) {
    if (mMainCamera && mCameraMoveParent && mCameraFocus) {
      const Ref<Transform> camera(&mMainCamera->Trans());
      // The rig's targets are moving, so the camera chases their current positions anew each
      // frame; the short time smooths the motion.
      ApproachPosition(camera, mCameraMoveParent->Trans().Position(), kCameraFollowSeconds);
      ApproachLookAt(camera, mCameraFocus->Trans().Position(), kCameraFollowSeconds);
    }
    return;
  }
  if (mPlayStatus != PlayStatus::FreeWalk || !mCharacterRootAgent) return;
  if (mCharacterIsWalking) {
    ApproachRotation(mCharacterRootTrans, mFreeWalkRotation, kHeadingSeconds);
    // Reaching the destination ends the walk and gives her the standing set once, because the flag
    // is cleared first.
    if (mCharacterRootAgent->RemainingDistance() <= 0) {
      mCharacterIsWalking = false;
      GiveIdleSet(mData->CharacterRedCarpetAnimPlayerData(), false);
    }
  }
  // A copy for the stations, refreshed only in the free walk; at other times it keeps its last
  // value.
  mRemainingDistanceValue = mCharacterRootAgent->RemainingDistance();
}

// Walking

void GameRedCarpetSceneManger::MoveCharacterRootToPosition(Vec3 pPos) {
  // Sends her towards a point and works out the direction she should face; the agent does the
  // moving and PlayUpdate the gradual turning. Without an agent or a heroine nothing changes.
  if (!mCharacterRootAgent || !mCharacterRootTrans || !mCharacterTrans) return;
  mCharacterRootAgent->SetDestination(pPos);
  const Vec3 from = mCharacterTrans->Position();
  // Height is left out so that she turns without tilting. From the origin to (3, 1, 4) the heading
  // is (3, 0, 4), of length 5, which normalizes to (0.6, 0, 0.8).
  const Vec3 heading{pPos.x - from.x, 0, pPos.z - from.z};
  // A destination right below or above her gives a zero heading, which cannot be normalized, so
  // the earlier rotation is kept.
  if (glm::length(heading) > 0) mFreeWalkRotation = LookRotation(Normalized(heading));
  mRemainingDistanceValue = mCharacterRootAgent->RemainingDistance();
  // A new destination during a walk only redirects her; giving the set again would restart her
  // stride.
  if (!mCharacterIsWalking) {
    mCharacterIsWalking = true;
    GiveIdleSet(mData->CharacterFreeWalkAnimPlayerData(), true);
  }
}

void GameRedCarpetSceneManger::GiveIdleSet(const std::shared_ptr<ZuliRoleIdleAnimPlayerData>& set, bool isSpecial) {
  if (!mCharacterAnimationPlayer) return;
  mCharacterAnimationPlayer->UpdateAnimationDatas(set, true, isSpecial);
  // With something playing the set has taken hold; the standing clip is only for when it has not.
  if (mCharacterAnimationPlayer->AnimationIsPlaying() || !mCharacterTrans) return;
  // A set without a clip would leave her frozen mid-stride.
  if (const auto animation = mCharacterTrans->Object().GetComponentInChildren<Animation>()) {
    animation->Play(kStandingClip);
  }
}

// Taps and drags

Routine GameRedCarpetSceneManger::ShowAd() {
  const auto facade = GamePluginManager::ShareManager();
  // The billboard holds still while the gate asks.
  const bool asking = facade->IsParentalGateEnabled();
  if (asking) ZuliAdController::AdPaused() = true;
  // Starts false, so a gate that ends without passing opens nothing. It is shared because the
  // gate's routine writes the answer that this one reads later.
  const auto passed = std::make_shared<bool>(false);
  Routine gate = facade->PassParentalGate(passed);
  co_await gate;
  if (asking) ZuliAdController::AdPaused() = false;
  if (*passed) ZuliAdController::TouchAd();
}

bool GameRedCarpetSceneManger::AllowSceneTouch() {
  // Gestures count only in the free walk and with no photo preview open; buttons have their own,
  // wider test in ProcessButtonClick.
  return mPlayStatus == PlayStatus::FreeWalk && !mIsScreenshotCapturing && GameSceneManagerBase::AllowSceneTouch();
}

bool GameRedCarpetSceneManger::ProcessSceneTapAfterBase(const TapGesture& gesture) {
  if (GameSceneManagerBase::ProcessSceneTapAfterBase(gesture)) return true;
  if (mInteractionIsProcessing || !mMainCamera) return false;
  // Only marker layers are tested, bits 12 and 13 of 0x3000, so objects on other layers do not
  // block a tap.
  const auto hit = Raycast(mMainCamera->ScreenRay(gesture.position), mMainCamera->farPlane, kMarkerLayers);
  if (!hit || !hit->collider) return false;
  auto& object = hit->collider->Object();
  if (object.GetComponent<ZuliAdFadeDisplay>() && ZuliAdController::AdIsDisplaying()) {
    StartRoutine(ShowAd());
  } else if (object.Tag() == kMarkerTag) {
    if (const auto marker = object.GetComponent<GameSceneContentInteractionDatas>()) TapInteractionProgress(marker);
  }
  // A hit on these layers uses up the tap even if it was neither a showing billboard nor a tagged
  // marker.
  return true;
}

void GameRedCarpetSceneManger::TapInteractionProgress(const Ref<GameSceneContentInteractionDatas>& pActionData) {
  // Tapping the marker she is already heading for changes nothing: neither the walk nor the effect
  // starts over.
  if (pActionData->mGameExclamationType == mCurExclamationType) return;
  // The previous loop must end first, or two markers would show their effects at once.
  mTapInteraction.Stop();
  mCurInteractionData = pActionData;
  mCurExclamationType = pActionData->mGameExclamationType;
  mTapInteraction = StartRoutine(TapInteraction(pActionData));
}

// The marker is taken by value because the routine still uses it after its waits, when the
// caller's reference may be gone.
Routine GameRedCarpetSceneManger::TapInteraction(Ref<GameSceneContentInteractionDatas> pInterActionData) {
  MoveCharacterRootToPosition(pInterActionData->mWalkDestinationPos);
  const PlayStatus status = mPlayStatus;
  PlayAnimFlowAudio(mTapArrawAudioResName, false, true);
  if (status != PlayStatus::FreeWalk) co_return;
  const bool toGate = pInterActionData->mGameExclamationType == GameRedCarpetExclamationType::GoToMiniScene;
  const auto effect = toGate ? mTapArrawEffectTemplate : mTapExcalationEffectTemplate;
  while (mPlayStatus == PlayStatus::FreeWalk) {
    // The gate's effect has a fixed place, while the others appear at their marker, whose position
    // is read again on each round.
    const Vec3 at = toGate ? kArrowEffectPosition : pInterActionData->Trans().Position();
    if (effect) {
      if (const auto shown = Instantiate(effect)) {
        shown->Trans().SetPosition(at);
        shown->Trans().SetRotation(kNoRotation);
        Destroy(shown, kTapEffectLife);
      }
    }
    if (toGate && mArrawObj) {
      if (const auto arrow = mArrawObj->GetComponentInChildren<Animation>()) arrow->Play(kArrowClip);
    }
    // The loop has no end of its own within the free walk; StartInteraction, another marker or
    // StopAllFlows stops it.
    co_await Seconds(kTapEffectRepeat);
  }
}

bool GameRedCarpetSceneManger::ProcessSceneDragAfterBase(const DragGesture& gesture) {
  if (GameSceneManagerBase::ProcessSceneDragAfterBase(gesture)) return true;
  // A finished pen stays finished: later drags are left unused while the flag is set.
  if (mIsDragPenFinished) return false;
  if (gesture.phase == GesturePhase::Started && mMainCamera) {
    const auto hit = Raycast(mMainCamera->ScreenRay(gesture.startPosition), mMainCamera->farPlane);
    if (hit && hit->collider && hit->collider->Object().Tag() == kPenTag) {
      mCurDragedTempTrans = &hit->collider->Trans();
      const Vec3 at = mCurDragedTempTrans->LocalPosition();
      // The running position is kept here between updates, starting from where the pen lies and
      // not from the finger, so it does not jump when grabbed.
      mTempDragPosX = at.x;
      mTempDragPosY = at.y;
      mTempDragPosZ = at.z;
    }
  } else if (gesture.phase == GesturePhase::Updated && mCurDragedTempTrans) {
    // The clamped result is what gets stored, so movement beyond the box's edge is not saved up,
    // and dragging back moves the pen at once.
    const Vec3 at = DraggedPenPosition({mTempDragPosX, mTempDragPosY, mTempDragPosZ}, gesture.deltaMove);
    mTempDragPosX = at.x;
    mTempDragPosY = at.y;
    mTempDragPosZ = at.z;
    mCurDragedTempTrans->SetLocalPosition(at);
    if (PenDragIsFinished(at)) {
      // Letting go here holds the pen where it crossed the finishing line, even if the finger
      // moves on.
      mCurDragedTempTrans = nullptr;
      mIsDragPenFinished = true;
    }
  }
  return true;
}

// The stations' hooks

void GameRedCarpetSceneManger::StartInteraction(const Ref<SceneObject>& pObj) {
  // Blocks marker taps and the scene's buttons until ResetNavMeshAgent, EndUnplayedInteraction or
  // StopAllFlows clears it. The back key does not look at it.
  mInteractionIsProcessing = true;
  if (pObj) pObj->SetActive(false);
  mTapInteraction.Stop();
}

void GameRedCarpetSceneManger::StopNavMeshAgent() {
  if (!mCharacterRootAgent) return;
  // Clearing the flag stops the turning in PlayUpdate and its change to the standing set; the
  // agent's own settings are left as they are.
  mCharacterIsWalking = false;
  LogInfo("stop navmeshagent");
}

void GameRedCarpetSceneManger::ResetNavMeshAgent(bool pIsWallSign) {
  // Finishing the first station raises the index from 0 to 1 and shows marker 1. After the last,
  // the index equals kMarkerCount and there is nothing more to show.
  ++mExclamationIndex;
  if (mExclamationIndex < kMarkerCount && mExclamationObjs[mExclamationIndex]) {
    mExclamationObjs[mExclamationIndex]->SetActive(true);
  }
  // From here on markers can be tapped again, so the next one is brought out before this.
  mInteractionIsProcessing = false;
  GiveIdleSet(mData->CharacterCupIdelAnimPlayerData(), true);
  if (pIsWallSign && mSignWallObj) mSignWallObj->SetActive(false);
}

void GameRedCarpetSceneManger::GoToAwardScene() { LeaveFor(GameSceneId::MusicGame); }

void GameRedCarpetSceneManger::PlayAnimFlowAudio(const std::string& pAudioResName, bool pIsLooped, bool pIsOnece) {
  // These effects follow the music setting: with music off they are silent too.
  if (!mGameMainController || !mGameMainController->MusicIsOn() || !mCharacterTrans) return;
  const auto source = mCharacterTrans->Object().GetComponent<AudioSource>();
  const auto clip = Resources().Find<Sound>(pAudioResName);
  if (!source || !clip) return;
  if (pIsOnece) {
    // A one-shot leaves the source's own clip and loop setting alone, so pIsLooped matters only on
    // the path below.
    source->PlayOneShot(clip);
    return;
  }
  source->SetClip(clip);
  source->SetLoop(pIsLooped);
  source->Play();
}

// Buttons, the back key and the photo

bool GameRedCarpetSceneManger::ProcessButtonClick(const IGameUIButtonIdentifier& button) {
  // The arrival is not in this list, so the player may leave or take a photo before the free walk
  // begins.
  if (mPlayStatus == PlayStatus::None || mPlayStatus == PlayStatus::SwitchMode || mIsScreenshotCapturing ||
      mInteractionIsProcessing) {
    return false;
  }
  switch (button.ButtonId()) {
    case GameButtonId::Common_Next:
      GoToAwardScene();
      return true;
    case GameButtonId::Common_Back:
      LeaveFor(GameSceneId::Map);
      return true;
    case GameButtonId::Common_Shoot:
      TakePhotoProgress(true);
      return true;
    default:
      return GameSceneManagerBase::ProcessButtonClick(button);
  }
}

bool GameRedCarpetSceneManger::ProcessBackEvent() {
  if (GameSceneManagerBase::ProcessBackEvent()) return true;
  if (Status() != SceneStatus::ScenePlay ||
      (mPlayStatus != PlayStatus::EnterFlow && mPlayStatus != PlayStatus::FreeWalk)) {
    return false;
  }
  // An open preview gets the key first, so one press does not also leave the scene. The key counts
  // as used either way.
  if (mIsScreenshotCapturing) {
    if (mGameScreenshotCapture) mGameScreenshotCapture->ProcessBackEvent();
  } else {
    LeaveFor(GameSceneId::Map);
  }
  return true;
}

void GameRedCarpetSceneManger::TakePhotoProgress(bool isSave) {
  // One preview at a time: the reference stays set until the capture reports its end or
  // StopAllFlows removes it.
  if (mGameScreenshotCapture) return;
  const auto capture = Instantiate(Resources().Find<Template>(screenshotCaptureTemplateName));
  if (!capture) return;
  mGameScreenshotCapture = capture->GetComponent<GameScreenshotCapture>();
  // A template without the capture component could never report that it had finished, so its
  // object is removed and the scene stays open to input.
  if (!mGameScreenshotCapture) {
    Destroy(capture);
    return;
  }
  mGameScreenshotCapture->SetIsSaveToAlbum(isSave);
  mGameScreenshotCapture->onScreenshotProcessFinished.Add(this, &GameRedCarpetSceneManger::OnScreenshotProcessFinished);
  // Set only once the capture is running and subscribed to, because that callback is what normally
  // lifts the block on touches and buttons.
  mIsScreenshotCapturing = true;
}

// Forgets the preview without destroying it, then lets touches and buttons through again.
void GameRedCarpetSceneManger::OnScreenshotProcessFinished() {
  mGameScreenshotCapture = nullptr;
  if (mGameMainController) mGameMainController->RequestCleanAssets();
  mIsScreenshotCapturing = false;
}

}  // namespace glimmora
