/*
 * Fixes the kind of a drag from its first move and keeps that choice until the next Began, so that
 * later updates either turn the character or yield a single nod.
 */
#include "game/dress/GameTurnOrNodDrag.h"

namespace glimmora {

void GameTurnOrNodDrag::Began(Vec2 firstMove) {
  mIsDragRotating = std::abs(firstMove.x) > std::abs(firstMove.y);
  mDelataMoveY = firstMove.y;
  mAniPlayed = false;
}

GameTurnOrNodDrag::Nod GameTurnOrNodDrag::Updated(Transform& character, float horizontalMove) {
  if (mIsDragRotating) {
    Turn(character, horizontalMove);
    return Nod::None;
  }
  if (mAniPlayed) return Nod::None;
  mAniPlayed = true;
  return Direction();
}

GameTurnOrNodDrag::Nod GameTurnOrNodDrag::Ended() const { return mIsDragRotating ? Nod::None : Direction(); }

}  // namespace glimmora
