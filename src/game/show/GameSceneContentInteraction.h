#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

class Collider;
class GameSceneContentInteraction;

// How an interaction is reached: inside its area, at a point given relative to the area, or both.
enum class GameSceneInteractTriggerType : std::int32_t { None = 0, InArea = 1, ReachLocation = 2, All = 3 };

// The kind of a red-carpet marker and of the station that it leads to.
enum class GameRedCarpetExclamationType : std::int32_t {
  None = 0,
  TakePhotos = 1,
  FanSigns = 2,
  WallSigns = 3,
  GoToMiniScene = 4,
};

constexpr bool HasTrigger(GameSceneInteractTriggerType flags, GameSceneInteractTriggerType flag) {
  return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

// The trigger volume of an interaction. It passes on the entries and exits of that interaction's target alone.
class GameSceneContentInteractionArea final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<GameSceneContentInteraction> contentInteraction;

 protected:
  void OnWake() override;

 private:
  void OnEnter(Ref<Collider> other);
  void OnLeave(Ref<Collider> other);
  bool IsTarget(const Ref<Collider>& other) const;
};

// A tappable marker: where the heroine walks to, and which kind of station waits there.
class GameSceneContentInteractionDatas final : public Component {
 public:
  void Describe(Fields& fields) override;

  Vec3 mWalkDestinationPos = kZero;
  GameRedCarpetExclamationType mGameExclamationType = GameRedCarpetExclamationType::None;
};

// Something in a level that a moving target (the heroine's root) sets off by entering its area. A kind either
// reacts to the area's hooks by itself or runs its `ProcessInteraction` when `TriggerInteraction` launches it.
class GameSceneContentInteraction : public Component {
 public:
  // The world point to walk to.
  virtual Vec3 TargetTriggerPosition() const;
  virtual void OnTriggerAreaEnter() { mIsInTriggerArea = true; }
  virtual void OnTriggerAreaExit() { mIsInTriggerArea = false; }
  // Releases what the interaction holds, just before the scene destroys it.
  virtual void CleanRes() {}

  bool IsTriggerLocationReached() const;
  bool IsInTriggerArea() const { return mIsInTriggerArea; }
  bool IsProcessing() const { return mIsProcessing; }
  bool IsInterrupted() const { return mIsInterrupted; }
  bool WantsInterruption() const { return mWantInterrputed; }

  // Runs `ProcessInteraction` to its end, then raises `onInteractionFinished`.
  void TriggerInteraction();
  // Asks the running process to stop early; the kind decides how it honours that.
  void InterruptInteraction();

  void Describe(Fields& fields) override;

  Ref<Transform> targetTrans;
  Ref<Transform> targetChildTrans;
  Ref<GameSceneContentInteractionArea> triggerArea;
  GameSceneInteractTriggerType triggerType = GameSceneInteractTriggerType::InArea;
  Vec3 triggerRelativePosition = kZero;
  Event<GameSceneContentInteraction&, bool> onInteractionFinished;

 protected:
  virtual Routine ProcessInteraction() = 0;
  // A process takes up the wish to stop and reports that it has.
  bool TakeInterruption();

  bool mIsInTriggerArea = false;
  bool mIsProcessing = false;
  bool mWantInterrputed = false;
  bool mIsInterrupted = false;

 private:
  static Routine LaunchInteraction(Ref<GameSceneContentInteraction> self);
};

}  // namespace glimmora
