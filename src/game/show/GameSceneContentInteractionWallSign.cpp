/*
 * Stages the signing of a wall: the heroine plays a walk-in flow and a signing flow, with a pen in
 * her hand and a signature sheet, followed by flashes and popularity points. Perform drives the
 * sequence, while mAnimFlowIsPlaying links it to the flow controller: PlayFlow raises the flag,
 * and the end of the flow or Abort lowers it. Her idle player stays off during the flows, and both
 * Perform and Abort switch it on again.
 */
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "ZuliCommon/SceneManagement/ZuliSceneRoleAnimationFlowController.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/show/GameRedCarpetStations.h"

namespace glimmora {

namespace {

constexpr float kAfterFlashesSeconds = 0.5f;
constexpr int kWallPoints = 12;

}  // namespace

void GameSceneContentInteractionWallSign::Describe(Fields& fields) {
  GameRedCarpetStation::Describe(fields);
  fields.Add("penBindBoneName", penBindBoneName);
  fields.Add("penTemplate", penTemplate);
  fields.Add("signingTemplate", signingTemplate);
  fields.Add("mFlasherResName", mFlasherResName);
  fields.Add("mWallSignName", mWallSignName);
  fields.Add("mExcalationObj", mExcalationObj);
}

void GameSceneContentInteractionWallSign::CleanRes() {
  // Perform treats both templates as optional, so a run after this goes on without pen and sheet.
  penTemplate = nullptr;
  signingTemplate = nullptr;
}

Ref<Transform> GameSceneContentInteractionWallSign::PenBone() const {
  if (auto bone = targetChildTrans->Find(penBindBoneName)) return bone;
  // A skeleton with a joint more along the arm still has the hand by its name.
  const auto slash = penBindBoneName.rfind('/');
  // Searches by the last part of the path: "Arm/Hand" is looked up as "Hand", and a name without a
  // slash is used whole.
  return targetChildTrans->FindDescendant(slash == std::string::npos ? penBindBoneName
                                                                     : penBindBoneName.substr(slash + 1));
}

void GameSceneContentInteractionWallSign::PlayFlow(int type) {
  const auto* sequences = mData->AvailabelRoleAnimFlowClipInfos(static_cast<GameRedCarpetFlowClipType>(type));
  const auto controller = GameMainController::SharedController();
  if (!sequences || sequences->empty() || !mFlow || !controller || !targetChildTrans) {
    // Nothing will play, so no end callback will come. The flag has to be down or Perform would
    // wait on it forever.
    mAnimFlowIsPlaying = false;
    return;
  }
  // Raised before the flow starts, so that an end reported during the call itself is not
  // overwritten.
  mAnimFlowIsPlaying = true;
  std::vector<ZuliAnimationFlowRole> roles{
      ZuliAnimationFlowRole(Ref<SceneObject>(&targetChildTrans->Object()), GameData::CharacterRootBoneName())};
  // The callback holds a reference it can test, so an end that arrives after the station has gone
  // does nothing.
  const Ref<GameSceneContentInteractionWallSign> self(this);
  mFlow->AnimFlowPlay(
      std::move(roles), controller->SceneMainCamera(), RandomPick(*sequences), false, false,
      [self] {
        if (self) self->OnAnimFlowEnd();
      },
      nullptr);
}

Routine GameSceneContentInteractionWallSign::Perform() {
  mData = &GameData::SharedData();
  if (!targetTrans || !targetChildTrans) co_return;
  HoldCamera(targetTrans->Parent() ? targetTrans->Parent()->Parent() : nullptr);
  const auto player = HeroinePlayer();
  if (player) {
    player->StopAnimation();
    player->SetEnabled(false);
  }
  if (triggerArea) targetChildTrans->SetRotation(triggerArea->Trans().Rotation());
  mFlow = Object().GetOrAddComponent<ZuliSceneRoleAnimationFlowController>();

  Ref<SceneObject> pen;
  // Needs both the bone and the template; otherwise she signs without a pen.
  if (const auto bone = PenBone(); bone && penTemplate) pen = Own(Instantiate(penTemplate, bone));
  const auto signature = signingTemplate ? Own(Instantiate(signingTemplate)) : nullptr;
  std::shared_ptr<Material> signing;
  if (signature) {
    if (const auto renderer = signature->GetComponentInChildren<Renderer>()) signing = renderer->OwnMaterial();
  }
  if (signing) StartSignature(*signing);

  // The two flows share one flag, so the walk-in must be over before the signing flow raises it
  // again.
  PlayFlow(static_cast<int>(GameRedCarpetFlowClipType::WallSignIn));
  while (mAnimFlowIsPlaying) co_await NextFrame();
  PlayFlow(static_cast<int>(GameRedCarpetFlowClipType::WallSigning));
  // Lets PlaySignature ask whether the signing flow still runs; the answer is no once the station
  // itself is gone.
  std::function<bool()> signs = [self = Ref<GameSceneContentInteractionWallSign>(this)] {
    return self && self->mAnimFlowIsPlaying;
  };
  auto sheet = PlaySignature(signing, signs);
  co_await sheet;
  auto flashes = Flashes(mFlasherResName, false);
  co_await flashes;
  co_await Seconds(kAfterFlashesSeconds);

  if (pen) Destroy(pen);
  mData->AddRedCarpetPopularValue(mWallSignName, kWallPoints);
  if (player) {
    player->SetEnabled(true);
    player->UpdateAnimationDatas(mData->CharacterRedCarpetAnimPlayerData(), true, false);
  }
  // Undoes the turn towards the trigger area made at the start.
  targetChildTrans->SetLocalRotation(kNoRotation);
  ReturnCamera();
  // After a completed signing the area, the renderer, the collider and the marker object go off,
  // so the wall no longer offers itself.
  if (triggerArea) triggerArea->Object().SetActive(false);
  if (const auto renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
  if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(false);
  if (mExcalationObj) mExcalationObj->SetActive(false);
  Finish();
}

void GameSceneContentInteractionWallSign::Abort() {
  // Lowered first, so that whoever polls the flag sees the end even if stopping the flow raises no
  // callback.
  mAnimFlowIsPlaying = false;
  if (mFlow && mFlow->IsRunning()) mFlow->AnimFlowStop();
  GameRedCarpetStation::Abort();
  // The same restoring steps as at the end of Perform, for a run that was cut short.
  if (targetChildTrans) targetChildTrans->SetLocalRotation(kNoRotation);
  if (const auto player = HeroinePlayer()) player->SetEnabled(true);
}

}  // namespace glimmora
