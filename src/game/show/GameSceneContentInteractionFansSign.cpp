/*
 * Plays the autograph scene in a camera close-up: a fan enters, the player drags the pen, and the
 * signature is written while the signing animation plays. The manager's mIsDragPenFinished carries
 * the drag, which Perform opens by clearing the flag and then polls until it is set. An early exit
 * skips Finish, which leaves the base class to restore everything through GiveBack. A full run
 * removes the fan, returns the camera and then calls Finish itself.
 */
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/WidgetTween.h"
#include "game/shell/GameData.h"
#include "game/show/GameRedCarpetSceneManger.h"
#include "game/show/GameRedCarpetStations.h"

namespace glimmora {

namespace {

constexpr float kAfterDragSeconds = 0.1f;
constexpr float kPenTweenSeconds = 0.5f;
constexpr float kAfterSignatureSeconds = 0.5f;
constexpr int kFansPoints = 5;
constexpr char kPenTag[] = "Pen";
constexpr char kDragTipTag[] = "FanSignArraw";
constexpr char kSigningName[] = "signing";

// Looks at active objects only and takes the first match; null means that no active object carries
// the tag.
Ref<SceneObject> FirstTagged(SceneObject& root, std::string_view tag) {
  for (SceneObject* object : root.Subtree(Among::Active)) {
    if (object->Tag() == tag) return object;
  }
  return nullptr;
}

std::shared_ptr<Material> SigningMaterial(SceneObject& root) {
  for (const auto& renderer : root.GetComponentsInChildren<Renderer>()) {
    // The text may stand anywhere in the object's name, but its case must match.
    if (renderer->Object().Name().find(kSigningName) != std::string::npos) return renderer->OwnMaterial();
  }
  return nullptr;
}

}  // namespace

void GameSceneContentInteractionFansSign::Describe(Fields& fields) {
  GameRedCarpetStation::Describe(fields);
  fields.Add("fansSignTemplate", fansSignTemplate);
  fields.Add("cameraPos", cameraPos);
  fields.Add("cameraFocusPos", cameraFocusPos);
  fields.Add("mSignName", mSignName);
}

void GameSceneContentInteractionFansSign::SetColliderEnabled(const Ref<Collider>& collider, bool enabled) {
  if (collider) collider->SetEnabled(enabled);
}

Routine GameSceneContentInteractionFansSign::Perform() {
  auto& scene = *mRedCarpetSceneController;
  scene.mIsDragPenFinished = true;
  mData = &GameData::SharedData();
  const auto camera = CameraTrans();
  if (!camera || !targetTrans || !fansSignTemplate) co_return;
  // Held before the camera is moved, so the saved pose is the one to come back to. Under the
  // root's parent, the camera no longer follows the heroine.
  HoldCamera(targetTrans->Parent());
  if (targetChildTrans) targetChildTrans->Object().SetActive(false);
  camera->SetPosition(cameraPos);
  camera->LookAt(cameraFocusPos);

  // As a child of the camera the fan keeps its place in the view, and Own lets Abort remove it at
  // any wait below.
  const auto fan = Own(Instantiate(fansSignTemplate, camera));
  if (!fan) co_return;
  fan->SetLayerRecursively(camera->Object().Layer());
  const auto tweens = fan->GetComponentsInChildren<WidgetTween>();
  const auto pen = FirstTagged(*fan, kPenTag);
  const auto tip = FirstTagged(*fan, kDragTipTag);
  const auto penCollider = pen ? pen->GetComponent<Collider>() : nullptr;
  // The pen cannot be picked up until the entry animation is over.
  SetColliderEnabled(penCollider, false);
  const auto player = fan->GetComponentInChildren<ZuliRoleIdleAnimationPlayer>();
  const auto signing = SigningMaterial(*fan);
  if (signing) StartSignature(*signing);

  if (player) {
    player->UpdateAnimationTargets();
    mData->FansSignInAnimPlayerData()->Reset();
    player->UpdateAnimationDatas(mData->FansSignInAnimPlayerData(), true, true);
    while (player && player->AnimationIsPlaying()) co_await NextFrame();
  }

  // The flag is cleared before the collider is enabled; the other way round, a drag that ended at
  // once could be wiped out and the wait would go on.
  scene.mIsDragPenFinished = false;
  SetColliderEnabled(penCollider, true);
  while (mRedCarpetSceneController && !mRedCarpetSceneController->mIsDragPenFinished) co_await NextFrame();
  // The template's tweens go before the pen is moved by code, as one still running on the pen
  // would work against that move.
  for (const auto& tween : tweens) {
    if (tween) Destroy(Ref<Component>(tween.Get()));
  }
  if (tip) tip->SetActive(false);
  SetColliderEnabled(penCollider, false);
  co_await Seconds(kAfterDragSeconds);

  if (pen) {
    const Ref<Transform> penTrans(&pen->Trans());
    // Neither tween is awaited, so both run side by side, and the single wait of the same 0.5 s
    // below covers them.
    MoveTo(penTrans, kPenEndPosition, Space::Local, kPenTweenSeconds, Ease::OutQuad);
    RotateTo(penTrans, kPenEndEuler, Space::Local, kPenTweenSeconds, Ease::OutQuad);
  }
  co_await Seconds(kPenTweenSeconds);

  if (player) {
    mData->FansSigningAnimPlayerData()->Reset();
    player->UpdateAnimationDatas(mData->FansSigningAnimPlayerData(), true, true);
    // The player is captured by value and tested each frame, so the signature ends when the
    // animation stops or the player is gone. An animation shorter than about 1.93 s cuts the sheet
    // off before its last frame.
    std::function<bool()> signs = [player] { return player && player->AnimationIsPlaying(); };
    auto sheet = PlaySignature(signing, signs);
    co_await sheet;
  }
  co_await Seconds(kAfterSignatureSeconds);
  // The points come only after the signature and its pause, so a visit aborted earlier adds none.
  mData->AddRedCarpetPopularValue(mSignName, kFansPoints);

  for (const auto& renderer : fan->GetComponentsInChildren<Renderer>()) Destroy(Ref<Component>(renderer.Get()));
  Destroy(fan);
  ReturnCamera();
  if (targetChildTrans) targetChildTrans->Object().SetActive(true);
  Finish();
}

}  // namespace glimmora
