#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

// What a drag across a wardrobe scene does to the character: a drag that starts mostly sideways turns her for its
// whole length; any other drag nods her once, looking up when it started upward, bowing when downward, or, in the
// dress-up scene, pans the view.
class GameTurnOrNodDrag {
 public:
  enum class Nod { None, LookUp, Bow };

  // Degrees of turn for each pixel that the finger moves to the right.
  static constexpr float kTurnDegreesPerPixel = -0.5f;

  // Decides from the move that started the drag. Sideways needs strictly more horizontal than vertical movement.
  void Began(Vec2 firstMove);
  bool IsDragRotating() const { return mIsDragRotating; }
  float DeltaMoveY() const { return mDelataMoveY; }
  bool NodPlayed() const { return mAniPlayed; }

  static void Turn(Transform& character, float horizontalMove) {
    character.Rotate({0, horizontalMove * kTurnDegreesPerPixel, 0});
  }
  // Turns the character, or answers the nod to start, once in a drag.
  Nod Updated(Transform& character, float horizontalMove);
  // The nod's way back at the release; none after a turn.
  Nod Ended() const;

 private:
  Nod Direction() const { return mDelataMoveY >= 0 ? Nod::LookUp : Nod::Bow; }

  bool mIsDragRotating = false;
  float mDelataMoveY = 0;
  bool mAniPlayed = false;
};

}  // namespace glimmora
