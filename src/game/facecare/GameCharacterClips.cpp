/*
 * Passes the character back and forth between her idle player and single clips. The member
 * functions work on the character that was last set, while the two routines take their animation
 * and player as arguments and so depend on no member while they wait. Each routine plays its clip,
 * waits for the clip's length and then lets her idle on.
 */
#include "game/facecare/GameCharacterClips.h"

#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/animation/Animation.h"

namespace glimmora {

namespace {

void StopIdling(const Ref<ZuliRoleIdleAnimationPlayer>& player) {
  if (!player) return;
  player->StopAnimation();
  player->SetEnabled(false);
}

void IdleOn(const Ref<ZuliRoleIdleAnimationPlayer>& player) {
  if (!player) return;
  player->SetEnabled(true);
  player->SwitchAnimation(true);
}

}  // namespace

void GameCharacterClips::SetCharacter(const Ref<Transform>& character, const Ref<ZuliRoleIdleAnimationPlayer>& player) {
  mCharacter = character;
  mPlayer = player;
}

Ref<Animation> GameCharacterClips::CharacterAnimation() const {
  // Looked up at each call, so that a model exchanged below the character is found without setting
  // her again.
  return mCharacter ? mCharacter->Object().GetComponentInChildren<Animation>() : nullptr;
}

void GameCharacterClips::StopAniPlayOperationAni(const std::string& clip) const {
  StopIdling(mPlayer);
  if (const auto animation = CharacterAnimation()) animation->Play(clip);
}

bool GameCharacterClips::IsPlaying(const std::string& clip) const {
  const auto animation = CharacterAnimation();
  return animation && animation->IsPlaying(clip);
}

void GameCharacterClips::SetIdling(bool on) const {
  if (mPlayer) mPlayer->SetEnabled(on);
}

Routine GameCharacterClips::StopPalyOperationAnimation(Ref<Animation> animation,
                                                       Ref<ZuliRoleIdleAnimationPlayer> player, std::string clip) {
  StopIdling(player);
  if (!animation) co_return;
  animation->Play(clip);
  const float seconds = animation->ClipLength(clip);
  co_await Seconds(seconds);
  IdleOn(player);
}

// Unlike the routine above, this one doesn't stop the idle player before the clip.
Routine GameCharacterClips::PalyOperationAnimation(Ref<Animation> animation, Ref<ZuliRoleIdleAnimationPlayer> player,
                                                   std::string clip, std::string unlessPlaying) {
  if (!animation) co_return;
  animation->Play(clip);
  const float seconds = animation->ClipLength(clip);
  co_await Seconds(seconds);
  // Tested again, because the animation may be gone after the wait.
  if (!animation) co_return;
  // An empty name switches this test off. Otherwise a clip of that name, started during the wait,
  // keeps the character and isn't cut short by the idling.
  if (!unlessPlaying.empty() && animation->IsPlaying(unlessPlaying)) co_return;
  IdleOn(player);
}

}  // namespace glimmora
