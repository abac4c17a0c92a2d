/*
 * Runs the course that every carpet station shares. Entering the trigger area while the carpet is
 * playing starts a routine that waits out the walk, stops the agent and hands over to the derived
 * station's Perform. pIsFinished links the routines: ProcessInteraction polls it and Finish sets
 * it, either from the station's own scene or through GiveBack when Perform returned early. Objects
 * registered with Own and the poses saved by HoldCamera are the state that GiveBack and Abort
 * undo.
 */
#include "game/show/GameRedCarpetStation.h"

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/show/GameRedCarpetSceneManger.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;
using ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings;

namespace {

constexpr Vec3 kFlashPosition{0, 0, 0.15f};
constexpr int kMoreFlashesMax = 3;
constexpr float kFlashPauseMin = 0.2f;
constexpr float kFlashPauseMax = 0.6f;

}  // namespace

// The loop catches up after a long frame: a first call with 0.15 s passes 1/15 and 2/15, so it
// lands on step 2 with offset (0.5, 0). Step 4 reaches mRowEnd, which sends x back to 0 and y to
// 0.125. The last step, 29, rests at (0.25, 0.875), and further time changes nothing.
Vec2 SignatureSheet::Advance(float seconds) {
  mTime += seconds;
  while (mTime >= mNextTime && mStep < kLastStep) {
    ++mStep;
    if (mStep < mRowEnd) {
      mOffset.x += kFrameScale.x;
    } else {
      mOffset.x = 0;
      mOffset.y += kFrameScale.y;
      mRowEnd += kColumns;
    }
    mNextTime += kFrameSeconds;
  }
  return mOffset;
}

void GameRedCarpetStation::Describe(Fields& fields) {
  GameSceneContentInteraction::Describe(fields);
  fields.Add("mExType", mExType);
  fields.Add("mCharacterPurposePosEurlarAngel", mCharacterPurposePosEurlarAngel);
}

void GameRedCarpetStation::OnWake() {
  mRedCarpetSceneController = GameRedCarpetSceneManger::SharedRedCarpetSceneController();
}

void GameRedCarpetStation::OnTriggerAreaEnter() {
  // Cleared before the routine starts, so that ProcessInteraction waits for this visit and does
  // not pass on the mark left by an earlier one.
  pIsFinished = false;
  if (mRedCarpetSceneController && mRedCarpetSceneController->IsPlaying()) {
    mRun = StartRoutine(ProcessInteractionImdiate());
  }
  mIsInTriggerArea = true;
}

Routine GameRedCarpetStation::ProcessInteraction() {
  while (!pIsFinished) co_await NextFrame();
  co_await NextFrame();
}

Routine GameRedCarpetStation::ProcessInteractionImdiate() {
  // The flag carries Approach's answer back. Both routines share its ownership, so it stays valid
  // whichever of them ends first.
  auto goesOn = std::make_shared<bool>(false);
  auto approach = Approach(goesOn);
  co_await approach;
  // The manager can disappear during any wait, so it is tested again after each one before use.
  if (!mRedCarpetSceneController) co_return;
  if (!*goesOn) {
    // With no marker tapped, no station of the tapped kind comes to end the interaction that this one began.
    if (mRedCarpetSceneController->mCurExclamationType == GameRedCarpetExclamationType::None) {
      mRedCarpetSceneController->EndUnplayedInteraction();
    }
    co_return;
  }
  mRedCarpetSceneController->StopNavMeshAgent();
  auto perform = Perform();
  co_await perform;
  // Every tap and button waits for the station's end, which a station that could not play still gives.
  if (!pIsFinished) GiveBack();
}

// Works from any early exit of Perform: if HoldCamera was never reached, ReturnCamera does nothing
// and the remaining steps still apply. What the station made goes first, since it may hang under
// the camera that is about to move back.
void GameRedCarpetStation::GiveBack() {
  LogWarning("{}: the station could not play its scene", Object().Name());
  for (const auto& made : mMade) {
    if (made) Destroy(made);
  }
  mMade.clear();
  ReturnCamera();
  if (targetChildTrans) targetChildTrans->Object().SetActive(true);
  if (const auto player = HeroinePlayer(); player && !player->Enabled()) player->SetEnabled(true);
  Finish();
}

Routine GameRedCarpetStation::Approach(std::shared_ptr<bool> goesOn) {
  auto& scene = *mRedCarpetSceneController;
  scene.StartInteraction(scene.mCurInteractionData ? Ref<SceneObject>(&scene.mCurInteractionData->Object()) : nullptr);
  // A pause of 0 skips the wait altogether, so such a station checks the walk in the same frame.
  if (PauseBeforeWalkCheck() > 0) co_await Seconds(PauseBeforeWalkCheck());
  // The tapped kind is compared after every frame, so choosing another marker during the walk
  // leaves goesOn false. The comparison after the loop covers a walk that had already ended, where
  // the loop body never runs.
  while (mRedCarpetSceneController && mRedCarpetSceneController->mRemainingDistanceValue > 0) {
    co_await NextFrame();
    if (!mRedCarpetSceneController || mRedCarpetSceneController->mCurExclamationType != mExType) co_return;
  }
  *goesOn = mRedCarpetSceneController && mRedCarpetSceneController->mCurExclamationType == mExType;
}

// The first flash comes at once and the random count only adds to it. With 2 more there are three
// flashes, and the photo follows after two pauses, 0.4 to 1.2 s in all. Without a camera or an
// effect the routine ends before the photo step.
Routine GameRedCarpetStation::Flashes(std::string resourceName, bool takePhoto) {
  const auto camera = CameraTrans();
  if (!camera) co_return;
  const auto effect =
      Own(ZuliGlobalDefs::AddChild(Ref<SceneObject>(&camera->Object()),
                                   ZuliPlatformSpecialSettings::LoadResourceMatchDevice<Template>(resourceName)));
  if (!effect) co_return;
  effect->Trans().SetLocalPosition(kFlashPosition);
  const auto particles = effect->GetComponentInChildren<ParticleSystem>();
  if (particles) particles->Play();
  const int more = RandomInt(0, kMoreFlashesMax + 1);
  for (int flash = 0; flash < more; ++flash) {
    co_await Seconds(RandomFloat(kFlashPauseMin, kFlashPauseMax));
    if (particles) particles->Play();
  }
  if (takePhoto && mRedCarpetSceneController) mRedCarpetSceneController->TakePhotoProgress(false);
  Destroy(effect);
}

void GameRedCarpetStation::StartSignature(Material& material) {
  // One cell of the sheet is 1/4 wide and 1/8 high, so this scale shows a single frame. The zero
  // offset matches the state in which a new SignatureSheet begins.
  material.SetMainTextureScale(SignatureSheet::kFrameScale);
  material.SetMainTextureOffset({0, 0});
}

// Each call starts a new sheet at its first frame. The test alone ends the loop: the last frame
// stays up if the test holds longer than 29/15 s, about 1.93 s, and a null material still lets the
// wait run its length.
Routine GameRedCarpetStation::PlaySignature(std::shared_ptr<Material> material, std::function<bool()> goesOn) {
  SignatureSheet sheet;
  while (goesOn()) {
    const Vec2 offset = sheet.Advance(FrameTime());
    if (material) material->SetMainTextureOffset(offset);
    co_await NextFrame();
  }
}

Ref<Transform> GameRedCarpetStation::CameraTrans() const {
  const auto controller = GameMainController::SharedController();
  const auto camera = controller ? controller->SceneMainCamera() : nullptr;
  return camera ? Ref<Transform>(&camera->Trans()) : nullptr;
}

Ref<ZuliRoleIdleAnimationPlayer> GameRedCarpetStation::HeroinePlayer() const {
  return targetTrans ? targetTrans->Object().GetComponentInChildren<ZuliRoleIdleAnimationPlayer>() : nullptr;
}

// Without a camera or a target nothing is saved and mHoldsCamera stays false, which turns
// ReturnCamera into a no-op. Return the camera before holding it again, because a second call
// overwrites the saved poses.
void GameRedCarpetStation::HoldCamera(const Ref<Transform>& parent) {
  const auto camera = CameraTrans();
  if (!camera || !targetTrans) return;
  camera->SetParent(parent, Keep::WorldPlace);
  mCameraPosition = camera->Position();
  mCameraRotation = camera->Rotation();
  mRootPosition = targetTrans->Position();
  mRootRotation = targetTrans->Rotation();
  mHoldsCamera = true;
}

void GameRedCarpetStation::ReturnCamera() {
  const auto camera = CameraTrans();
  if (!mHoldsCamera || !camera || !targetTrans) return;
  camera->SetPosition(mCameraPosition);
  camera->SetRotation(mCameraRotation);
  // The root must be back in place before the camera is hung under it. Parenting first would let
  // the root's move drag the camera away from its restored pose.
  targetTrans->SetPosition(mRootPosition);
  targetTrans->SetRotation(mRootRotation);
  camera->SetParent(targetTrans, Keep::WorldPlace);
  mHoldsCamera = false;
}

void GameRedCarpetStation::Finish() {
  // Call this after ReturnCamera, which also sets the root's rotation and would otherwise
  // overwrite this heading.
  if (targetTrans) targetTrans->SetLocalEuler(mCharacterPurposePosEurlarAngel);
  pIsFinished = true;
  if (mRedCarpetSceneController) mRedCarpetSceneController->ResetNavMeshAgent(IsWallSign());
}

Ref<SceneObject> GameRedCarpetStation::Own(Ref<SceneObject> object) {
  // Entries whose object has since been destroyed, such as a finished flash effect, are dropped
  // here so the list does not grow. A null argument is not stored but is still returned, so
  // callers can wrap a creation and test the result.
  std::erase_if(mMade, [](const Ref<SceneObject>& made) { return !made; });
  if (object) mMade.push_back(object);
  return object;
}

void GameRedCarpetStation::Abort() {
  // Routines stop before anything is destroyed, so none can resume and use an object that is gone.
  mRun.Stop();
  StopAllRoutines();
  for (const auto& made : mMade) {
    if (made) DestroyNow(made);
  }
  mMade.clear();
  // The manager hangs the camera under the scene root again; here the heroine's root gets back its place.
  if (mHoldsCamera && targetTrans) {
    targetTrans->SetPosition(mRootPosition);
    targetTrans->SetRotation(mRootRotation);
  }
  // Cleared even when there was no root to restore, so that a later ReturnCamera cannot apply a
  // stale pose.
  mHoldsCamera = false;
  if (targetChildTrans) targetChildTrans->Object().SetActive(true);
}

}  // namespace glimmora
