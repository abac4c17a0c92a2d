/*
 * Runs one photo call as a single coroutine: the camera jumps to a marked spot, the heroine turns
 * to it and strikes a random pose, flashes go off, and the photo area earns popularity points. The
 * camera and her usual animations are then given back before Finish closes the run.
 */
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "game/shell/GameData.h"
#include "game/show/GameRedCarpetStations.h"

namespace glimmora {

namespace {

constexpr float kPoseSeconds = 1.5f;
constexpr int kPhotoCallPoints = 5;

}  // namespace

void GameSceneContentInteractionPlayRedCarpetRandomPose::Describe(Fields& fields) {
  GameRedCarpetStation::Describe(fields);
  fields.Add("cameraFocusOffset", cameraFocusOffset);
  fields.Add("mhotoFlasherResourceName", mhotoFlasherResourceName);
  fields.Add("mPhotoAreaName", mPhotoAreaName);
}

Routine GameSceneContentInteractionPlayRedCarpetRandomPose::Perform() {
  using Mode = ZuliRoleIdleAnimPlayerData::AnimSwitchMode;
  mData = &GameData::SharedData();
  mCameraTempPos = Trans().Child(0);
  const auto camera = CameraTrans();
  if (!camera || !targetTrans || !mCameraTempPos) co_return;
  // Comes before the first change to the camera; ReturnCamera at the end is its counterpart.
  HoldCamera(targetTrans->Parent() ? targetTrans->Parent()->Parent() : nullptr);
  camera->SetPosition(mCameraTempPos->Position());
  // She turns to the photographers and stays upright.
  const Vec3 spot = mCameraTempPos->Position();
  targetTrans->LookAt({spot.x, targetTrans->Position().y, spot.z});
  // Has to follow her turn: the offset is in her local space, so the point looked at swings round
  // with her.
  camera->LookAt(targetTrans->TransformPoint(cameraFocusOffset));

  const auto player = HeroinePlayer();
  const auto& poses = mData->CharacterRedCarpetAnimPlayerData()->SpecialAnimDatas();
  if (player && !poses.empty()) {
    // A list of just one pose in a play-once mode, so that the wait for the animation's end below
    // can finish.
    const auto pose = std::make_shared<ZuliRoleIdleAnimPlayerData>(Mode::SpecialOneByOneOnce, 1, nullptr,
                                                                   std::vector{RandomPick(poses)}, nullptr, nullptr);
    player->UpdateAnimationDatas(pose, true, true);
  }
  co_await Seconds(kPoseSeconds);
  auto flashes = Flashes(mhotoFlasherResourceName, true);
  co_await flashes;
  while (player && player->AnimationIsPlaying()) co_await NextFrame();
  mData->AddRedCarpetPopularValue(mPhotoAreaName, kPhotoCallPoints);

  ReturnCamera();
  if (player) player->UpdateAnimationDatas(mData->CharacterRedCarpetAnimPlayerData(), true, false);
  Finish();
}

}  // namespace glimmora
