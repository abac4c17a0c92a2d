/*
 * Turns collider events into an interaction's enter and exit hooks, and runs an interaction as a
 * routine that reports its end. The area component lets through only the collider of the
 * interaction's target. Interruption is cooperative: InterruptInteraction records a wish, the
 * running process takes it up with TakeInterruption, and the finishing event passes on whether
 * that happened.
 */
#include "game/show/GameSceneContentInteraction.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"

namespace glimmora {

void GameSceneContentInteractionArea::Describe(Fields& fields) { fields.Add("contentInteraction", contentInteraction); }

void GameSceneContentInteractionArea::OnWake() {
  for (const auto& collider : Object().GetComponents<Collider>()) {
    collider->onTriggerEnter.Add(this, &GameSceneContentInteractionArea::OnEnter);
    collider->onTriggerLeave.Add(this, &GameSceneContentInteractionArea::OnLeave);
  }
}

// Transforms are compared by identity, so the collider has to sit on the target object itself; one
// on a child does not count.
bool GameSceneContentInteractionArea::IsTarget(const Ref<Collider>& other) const {
  return contentInteraction && other && contentInteraction->targetTrans &&
         &other->Trans() == contentInteraction->targetTrans.Get();
}

void GameSceneContentInteractionArea::OnEnter(Ref<Collider> other) {
  if (IsTarget(other)) contentInteraction->OnTriggerAreaEnter();
}

void GameSceneContentInteractionArea::OnLeave(Ref<Collider> other) {
  if (IsTarget(other)) contentInteraction->OnTriggerAreaExit();
}

void GameSceneContentInteractionDatas::Describe(Fields& fields) {
  fields.Add("mWalkDestinationPos", mWalkDestinationPos);
  fields.Add("mGameExclamationType", mGameExclamationType);
}

void GameSceneContentInteraction::Describe(Fields& fields) {
  fields.Add("triggerArea", triggerArea);
  fields.Add("triggerType", triggerType);
  fields.Add("triggerRelativePosition", triggerRelativePosition);
}

Vec3 GameSceneContentInteraction::TargetTriggerPosition() const {
  if (!triggerArea) return Trans().Position();
  const Transform& area = triggerArea->Trans();
  // The types are bit flags: All (3) contains ReachLocation (2) and gives the relative point,
  // while InArea (1) gives the area's own position.
  return HasTrigger(triggerType, GameSceneInteractTriggerType::ReachLocation)
             ? area.TransformPoint(triggerRelativePosition)
             : area.Position();
}

bool GameSceneContentInteraction::IsTriggerLocationReached() const {
  // InArea takes precedence, so with All the entry flag alone decides and the distance to the
  // point is not tested.
  if (HasTrigger(triggerType, GameSceneInteractTriggerType::InArea)) return mIsInTriggerArea;
  if (!targetTrans || !triggerArea) return false;
  return Near(targetTrans->Position(), triggerArea->Trans().TransformPoint(triggerRelativePosition));
}

void GameSceneContentInteraction::TriggerInteraction() { StartRoutine(LaunchInteraction(this)); }

void GameSceneContentInteraction::InterruptInteraction() {
  // A wish counts only while a process runs, and not again once one is pending or taken up.
  if (mIsProcessing && !mWantInterrputed && !mIsInterrupted) mWantInterrputed = true;
}

bool GameSceneContentInteraction::TakeInterruption() {
  if (!mWantInterrputed) return false;
  // The wish is consumed, so a second call in the same run answers false.
  mWantInterrputed = false;
  mIsInterrupted = true;
  return true;
}

Routine GameSceneContentInteraction::LaunchInteraction(Ref<GameSceneContentInteraction> self) {
  self->mIsInterrupted = false;
  self->mIsProcessing = true;
  auto process = self->ProcessInteraction();
  co_await process;
  // Cleared before the event is raised, so handlers already see the interaction as idle.
  self->mIsProcessing = false;
  if (self->onInteractionFinished.HasHandlers()) self->onInteractionFinished.Raise(*self, self->mIsInterrupted);
}

}  // namespace glimmora
