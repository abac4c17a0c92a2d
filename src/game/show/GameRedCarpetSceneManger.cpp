/*
 * Prepares the red carpet before play and puts everything back afterwards; the flow in between
 * runs in GameRedCarpetSceneMangerPlay.cpp. Init loads the level, InitContent takes the level's
 * objects from RedCarpetSceneContainer and readies the heroine, and ProcessWhenSceneInited starts
 * the arrival. The heroine and the scene root come from the main controller, not from the level,
 * so what is changed on her here has to be undone by CleanContent. StopAllFlows is the shared way
 * out: PlayEnd, CleanContent and Clean each call it before anything the routines use is taken
 * away.
 */
#include "game/show/GameRedCarpetSceneManger.h"

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliUIScreenMask.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "ZuliCommon/SceneManagement/ZuliSceneObjectShadow.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Levels.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/NavigationAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Facing.h"
#include "engine/ui/Sprite.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "game/show/ColorfulFirework.h"
#include "game/show/GameRedCarpetStation.h"
#include "game/show/GameScreenshotCapture.h"
#include "game/show/RedCarpetSceneContainer.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressController;

namespace {

// Holds the one registered manager per World. SetMainController fills it and Clean empties it, so
// SharedRedCarpetSceneController gives null outside that span.
struct Registration {
  Ref<GameRedCarpetSceneManger> manager;
};

constexpr char kEmptyLevelName[] = "Empty";
// Local pose from InitContent. The arrival replaces it at once when both camera objects of the
// level are there; otherwise the camera stays here until the free walk.
constexpr Vec3 kCameraSetUpPosition{-9.83f, 7.0656f, 16.76f};
constexpr Vec3 kCameraSetUpEuler{7.48f, 170.3698f, -5.38f};
constexpr float kAgentHeight = 0.8f;
constexpr float kAgentRadius = 0.2f;
constexpr float kAgentSpeed = 0.45f;
constexpr float kAgentAngularSpeed = 360;

}  // namespace

Ref<GameRedCarpetSceneManger> GameRedCarpetSceneManger::SharedRedCarpetSceneController() {
  return World::Current().Shared<Registration>().manager;
}

void GameRedCarpetSceneManger::Describe(Fields& fields) {
  GameSceneManagerBase::Describe(fields);
  fields.Add("sceneLevelName", sceneLevelName);
  fields.Add("photoFlasherResourceName", photoFlasherResourceName);
  fields.Add("screenshotCaptureTemplateName", screenshotCaptureTemplateName);
  fields.Add("mPhotoFlasherAudioResName", mPhotoFlasherAudioResName);
  fields.Add("mTapArrawAudioResName", mTapArrawAudioResName);
  fields.Add("mCharacterWaveAudioResName", mCharacterWaveAudioResName);
  fields.Add("mTapArrawEffectTemplate", mTapArrawEffectTemplate);
  fields.Add("mTapExcalationEffectTemplate", mTapExcalationEffectTemplate);
}

// Life cycle

void GameRedCarpetSceneManger::SetMainController(IZuliSceneManagerController* controller) {
  GameSceneManagerBase::SetMainController(controller);
  if (!mGameMainController) return;
  // A manager that is turned down here returns with its transforms still null, so the methods that
  // use them test them first.
  if (!KeepOnlyOne(World::Current().Shared<Registration>().manager, this)) return;
  mSceneRootTrans = mGameMainController->SceneRootTrans();
  mCharacterRootTrans = mGameMainController->SceneCharacterRootTrans();
  mCharacterTrans = mGameMainController->SceneCharacterTrans();
  if (mCharacterTrans) {
    mCharacterAnimationPlayer = mCharacterTrans->Object().GetOrAddComponent<ZuliRoleIdleAnimationPlayer>();
  }
}

void GameRedCarpetSceneManger::Init() {
  GameSceneManagerBase::Init();
  mData = &GameData::SharedData();
  mDressController = ZuliDressController::SharedController();
  LoadLevel(sceneLevelName);
}

void GameRedCarpetSceneManger::Clean() {
  // The routines move objects of the level, so they stop before the empty level replaces it.
  StopAllFlows();
  LoadLevel(kEmptyLevelName);
  GameSceneManagerBase::Clean();
  auto& registered = World::Current().Shared<Registration>().manager;
  // Only the registered manager clears the slot; one that was turned down must leave the other's
  // registration alone.
  if (registered.Get() == this) registered = nullptr;
}

bool GameRedCarpetSceneManger::IsSceneReadyForInitialization() {
  // The controller is fetched once, in Init, so a null one keeps the scene from becoming ready.
  return mDressController && mDressController->AllBasicDressPrepareIsReady() &&
         GameSceneManagerBase::IsSceneReadyForInitialization();
}

void GameRedCarpetSceneManger::InitSceneElementTypes() {
  GameSceneManagerBase::InitSceneElementTypes();
  mOwnedSceneElementTypes |= SceneElementType::UI | SceneElementType::Content;
}

void GameRedCarpetSceneManger::InitSceneGestureTypes() {
  GameSceneManagerBase::InitSceneGestureTypes();
  mValidGestureTypes = mValidGestureTypes | ZuliGestureType::Tap | ZuliGestureType::Drag;
}

void GameRedCarpetSceneManger::RecordInitSceneInfos() {
  GameSceneManagerBase::RecordInitSceneInfos();
  mStartPose.Record(mMainCamera, mCharacterRootTrans);
}

void GameRedCarpetSceneManger::ResumeInitSceneInfos() {
  // Resuming runs before the base class, the reverse of the recording order above.
  mStartPose.Resume(mMainCamera, mCharacterRootTrans);
  GameSceneManagerBase::ResumeInitSceneInfos();
}

void GameRedCarpetSceneManger::ProcessWhenSceneInited() {
  GameSceneManagerBase::ProcessWhenSceneInited();
  // The handle is kept because StopAllFlows must be able to end the arrival at any of its waits.
  mEnterFlow = StartRoutine(SwitchToEnterFlowMode());
}

// UI

void GameRedCarpetSceneManger::InitUI() {
  GameSceneManagerBase::InitUI();
  WireSceneButtons(true);
  mGameScreenshotCapture = nullptr;
  mIsScreenshotCapturing = false;
}

void GameRedCarpetSceneManger::CleanUI() {
  WireSceneButtons(false);
  ReleaseUIAtlas();
  GameSceneManagerBase::CleanUI();
}

void GameRedCarpetSceneManger::ReleaseUIAtlas() {
  if (!mUiRootTrans) return;
  const auto sprites = mUiRootTrans->Object().GetComponentsInChildren<Sprite>(Among::All);
  if (sprites.empty()) return;
  // The sheet goes once nothing else shows it; a scene that shows it later loads it again.
  mInsAtlas = sprites.front()->SpriteAtlas();
  // The sprites let go of the atlas before its sheet is unloaded, so none of them still refers to
  // it.
  for (const auto& sprite : sprites) sprite->SetSpriteAtlas(nullptr);
  if (mInsAtlas && mInsAtlas->Sheet()) Resources().Unload(mInsAtlas->Sheet().get());
  mInsAtlas = nullptr;
}

// Content

void GameRedCarpetSceneManger::InitContent() {
  GameSceneManagerBase::InitContent();
  const auto registry = RedCarpetSceneContainer::Instance();
  // Nothing is reported to the caller here. The arrival starts anyway, which is why its steps test
  // the camera, car and heroine one by one.
  if (!registry || !registry->isLoaded || !mCharacterRootTrans || !mCharacterTrans) return;
  mGameColorfulFireworkPlayers = registry->fireworks;
  if (!mGameMainController->MusicIsOn()) {
    for (const auto& fireworks : mGameColorfulFireworkPlayers) {
      // Only switched off, never back on: CleanContent destroys these firework objects, so the
      // setting does not outlive the scene.
      if (fireworks) fireworks->fireworkAudioEnabled = false;
    }
  }
  SetUpHeroine();
  mCar = registry->car;
  TakeRegistry();
  // SetUpHeroine leaves her active for dressing, so she can be hidden only now. The arrival shows
  // her again when she is due to step out.
  mCharacterTrans->Object().SetActive(false);
  PlaceCamera(kCameraSetUpPosition, kCameraSetUpEuler);
  mEnvironmentRootObj = registry->enviroment;
  // Emptied ahead of the return below, so a level without an environment does not keep
  // interactions from an earlier one.
  mSceneInteractions.clear();
  if (!mEnvironmentRootObj) return;
  for (const auto& interaction : mEnvironmentRootObj->GetComponentsInChildren<GameSceneContentInteraction>()) {
    // Links both ways: the interaction learns whom to act on, and its trigger area learns which
    // interaction it belongs to.
    interaction->targetTrans = mCharacterRootTrans;
    interaction->targetChildTrans = mCharacterTrans;
    if (interaction->triggerArea) interaction->triggerArea->contentInteraction = interaction;
    mSceneInteractions.push_back(interaction);
  }
}

// Turns the shared heroine into a walker: no automatic yaw, a kinematic body, no idle player for
// now, and a navigation agent. A step added here needs its counterpart in CleanContent, since her
// root is used beyond this scene.
void GameRedCarpetSceneManger::SetUpHeroine() {
  auto& root = mCharacterRootTrans->Object();
  root.SetActive(true);
  if (const auto yaw = root.GetComponent<AutoYaw>()) yaw->SetEnabled(false);
  // The layer changes only together with a newly added body; a root that already has one keeps its
  // layer.
  if (!root.GetComponent<KinematicBody>()) {
    root.AddComponent<KinematicBody>();
    root.SetLayer(kIgnoreRaycastLayer);
  }
  if (mCharacterAnimationPlayer) mCharacterAnimationPlayer->SetEnabled(false);
  mCharacterTrans->Object().SetActive(true);
  if (mDressController) {
    mDressController->UpdateStyleItems(true, true, true);
    mDressController->StopCharacterIdleAnimation(false);
  }
  mCharacterTrans->ResetLocal();
  mCharacterShadow = mCharacterTrans->Object().GetComponentInChildren<ZuliSceneObjectShadow>(Among::All);
  if (mCharacterShadow) mCharacterShadow->Object().SetActive(false);
  mCharacterRootAgent = root.GetOrAddComponent<NavigationAgent>();
  mCharacterRootAgent->height = kAgentHeight;
  mCharacterRootAgent->radius = kAgentRadius;
  mCharacterRootAgent->speed = kAgentSpeed;
  mCharacterRootAgent->angularSpeed = kAgentAngularSpeed;
  // The agent stays off during the arrival. SwitchToFreeWalkMode enables it after placing her at
  // the start of the walk.
  mCharacterRootAgent->SetEnabled(false);
}

void GameRedCarpetSceneManger::TakeRegistry() {
  const auto registry = RedCarpetSceneContainer::Instance();
  mArrawObj = registry->arrow;
  mSignWallObj = registry->guanggaopai;
  // The first entry is what the camera follows and the second what it looks at. With a single
  // entry the focus is null, and the arrival then leaves the camera unmoved.
  mCameraMoveParent = !registry->cameras.empty() ? registry->cameras[0] : nullptr;
  mCameraFocus = registry->cameras.size() > 1 ? registry->cameras[1] : nullptr;
  // The slots are always filled, with null where the level has fewer marks: two marks give slots 0
  // and 1 an object and slot 2 null. Marks beyond kMarkerCount are ignored.
  for (int index = 0; index < kMarkerCount; ++index) {
    mExclamationObjs[index] =
        index < static_cast<int>(registry->exclametionMarks.size()) ? registry->exclametionMarks[index] : nullptr;
    // Markers after the first wait hidden; ResetNavMeshAgent shows the next one as each station
    // finishes.
    if (index > 0 && mExclamationObjs[index]) mExclamationObjs[index]->SetActive(false);
  }
}

// The values are local, so their meaning depends on the camera's parent at the time: the heroine's
// root during the free walk, another one during set-up.
void GameRedCarpetSceneManger::PlaceCamera(Vec3 localPosition, Vec3 localEuler) {
  if (!mMainCamera) return;
  mMainCamera->Trans().SetLocalPosition(localPosition);
  mMainCamera->Trans().SetLocalEuler(localEuler);
  mMainCamera->Trans().SetLocalScale(kOne);
}

void GameRedCarpetSceneManger::CleanContent() {
  mPlayStatus = PlayStatus::None;
  // Has to come before the loop below, because it reaches the stations through mSceneInteractions
  // to abort them, and before the agent it disables is destroyed.
  StopAllFlows();
  if (mDressController) mDressController->StopCharacterIdleAnimation(true);
  for (const auto& interaction : mSceneInteractions) {
    if (!interaction) continue;
    interaction->CleanRes();
    DestroyNow(Ref<Component>(interaction.Get()));
  }
  mSceneInteractions.clear();
  mEnvironmentRootObj = nullptr;
  // The agent and the body sit on a root that outlives the scene, so they are removed by hand and
  // do not go with the level.
  if (mCharacterRootAgent) DestroyNow(Ref<Component>(mCharacterRootAgent.Get()));
  if (mGameMainController) {
    mGameMainController->PlayBgMusic(mData->BgMusicResourceName(GameBgMusicType::CinemaAndPhotoStudio), true);
  }
  if (mCharacterAnimationPlayer) mCharacterAnimationPlayer->SetEnabled(true);
  if (mCharacterRootTrans) {
    auto& root = mCharacterRootTrans->Object();
    if (const auto body = root.GetComponent<KinematicBody>()) DestroyNow(Ref<Component>(body.Get()));
    if (const auto yaw = root.GetComponent<AutoYaw>()) yaw->SetEnabled(true);
    mCharacterRootTrans->ResetLocal();
    root.SetLayer(kDefaultLayer);
    root.SetActive(false);
  }
  if (mCharacterTrans) {
    mCharacterTrans->ResetLocal();
    mCharacterTrans->Object().SetActive(true);
  }
  if (mCharacterShadow) mCharacterShadow->Object().SetActive(true);
  for (const auto& fireworks : mGameColorfulFireworkPlayers) {
    if (fireworks) DestroyNow(Ref<SceneObject>(&fireworks->Object()));
  }
  mGameColorfulFireworkPlayers.clear();
  mExclamationObjs = {};
  mCurDragedTempTrans = nullptr;
  // Both templates are released before UnloadUnusedAssets starts, so this manager no longer holds
  // on to them.
  mTapArrawEffectTemplate = nullptr;
  mTapExcalationEffectTemplate = nullptr;
  StartRoutine(UnloadUnusedAssets());
  GameSceneManagerBase::CleanContent();
}

void GameRedCarpetSceneManger::PlayEnd() {
  // Cleared first, so that IsPlaying already answers false while the stations are being aborted.
  mPlayStatus = PlayStatus::None;
  StopAllFlows();
  GameSceneManagerBase::PlayEnd();
}

// Can run several times in one shutdown, so each step either tests its object or does no harm when
// repeated.
void GameRedCarpetSceneManger::StopAllFlows() {
  mEnterFlow.Stop();
  mFreeWalkSwitch.Stop();
  mTapInteraction.Stop();
  // The flasher's routine has no handle; it ends by itself once this clears its flag.
  StopFlasher();
  for (const auto& interaction : mSceneInteractions) {
    // Interactions that are not stations, and null entries, give a null cast and are passed over.
    if (const auto station = dynamic_cast<GameRedCarpetStation*>(interaction.Get())) station->Abort();
  }
  // A preview still open, as when she walks into the gate, goes with the scene and frees the screen.
  if (mGameScreenshotCapture) DestroyNow(Ref<SceneObject>(&mGameScreenshotCapture->Object()));
  mGameScreenshotCapture = nullptr;
  mIsScreenshotCapturing = false;
  mInteractionIsProcessing = false;
  mCharacterIsWalking = false;
  mCurDragedTempTrans = nullptr;
  if (mCharacterRootAgent) mCharacterRootAgent->SetEnabled(false);
  // During the free walk the camera hangs under the heroine's root. It must move back before
  // CleanContent deactivates that root, or it would go inactive with her. Its tweens stop first so
  // that none goes on moving it.
  if (mMainCamera && mSceneRootTrans) {
    StopTweens(Ref<Transform>(&mMainCamera->Trans()));
    mMainCamera->Trans().SetParent(mSceneRootTrans, Keep::LocalPlace);
  }
  if (mCharacterTrans) {
    // An arrival cut short in its first seconds leaves her hidden, so she is shown again here.
    mCharacterTrans->ResetLocal();
    mCharacterTrans->Object().SetActive(true);
  }
  // A fade to white that was cut short would leave the next scene behind a white screen.
  if (mMaskIsFading && mGameMainController && mGameMainController->MainScreenMask()) {
    mGameMainController->MainScreenMask()->SetMaskColor(kWhite.WithAlpha(0));
  }
  // The routine that would clear this after its fade was stopped above, so it is cleared here.
  mMaskIsFading = false;
}

}  // namespace glimmora
