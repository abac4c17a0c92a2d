/*
 * Rolls the contest's signs, slides them along the lane and tracks the one at its centre. Rolling
 * parks a sign and queues it with the scene controller, and it moves only while its start flag is
 * set. The lane's end trigger and ChangeSign both lead back to the same roll, while the centre
 * trigger counts signs in and out.
 */
#include "game/show/GameMusicSignController.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Sprite.h"
#include "game/show/GameCupRules.h"
#include "game/show/GameCupSceneManager.h"

namespace glimmora {

void GameMusicSignController::OnStart() {
  mCupController = GameCupSceneManager::SharedCupSceneController();
  // With no contest controller the sign stays inert: it hooks no trigger, rolls no kind, and
  // OnFrame leaves it in place.
  if (!mCupController) return;
  mSignSprite = GetComponentInChildren<Sprite>();
  mCollider = GetComponent<Collider>();
  if (mCollider) mCollider->onTriggerEnter.Add(this, &GameMusicSignController::OnTriggerEnter);
  SetSignType();
}

void GameMusicSignController::OnDestroy() {
  if (mCollider) mCollider->onTriggerEnter.Remove(this);
}

void GameMusicSignController::OnFrame() {
  if (!mIsStartMove || !mCupController) return;
  Trans().SetPosition(Trans().Position() + Trans().Right() * mCupController->SignsMoveSpeed() * FrameTime());
}

void GameMusicSignController::Park() {
  mIsStartMove = false;
  Trans().SetLocalPosition(kStartPosition);
}

void GameMusicSignController::SetSignType() {
  Park();
  const auto look = GameCupRules::SignForRoll(RandomInt(0, GameCupRules::kSignRolls));
  mSignTypeName = look.kind;
  if (mSignSprite) mSignSprite->SetSpriteName(std::string(look.sprite));
  // Queued last, so that the sign enters the queue already parked and with its kind set.
  if (mCupController) mCupController->SetSignQueue(Ref<GameMusicSignController>(this));
}

void GameMusicSignController::ChangeSign() {
  Trans().SetLocalScale(kOne);
  SetSignType();
}

void GameMusicSignController::OnTriggerEnter(Ref<Collider> other) {
  if (other && other->Object().Tag() == kLaneEndTag) SetSignType();
}

void GameCenterColliderCheck::OnStart() {
  mCollider = GetComponent<Collider>();
  if (!mCollider) return;
  mCollider->onTriggerEnter.Add(this, &GameCenterColliderCheck::OnEnter);
  mCollider->onTriggerLeave.Add(this, &GameCenterColliderCheck::OnLeave);
}

void GameCenterColliderCheck::OnDestroy() {
  if (!mCollider) return;
  mCollider->onTriggerEnter.Remove(this);
  mCollider->onTriggerLeave.Remove(this);
}

void GameCenterColliderCheck::OnEnter(Ref<Collider> other) {
  const auto sign = other ? other->GetComponent<GameMusicSignController>() : nullptr;
  if (!sign) return;
  mSignController = sign;
  ++mColliderNum;
}

void GameCenterColliderCheck::OnLeave(Ref<Collider> other) {
  if (other && !other->GetComponent<GameMusicSignController>()) return;
  // With two signs inside, the first leave takes the count from 2 to 1 and the remembered sign
  // stays; the second forgets it. Zero is the floor, so a surplus leave cannot skew later counts.
  if (--mColliderNum > 0) return;
  mColliderNum = 0;
  mSignController = nullptr;
}

}  // namespace glimmora
