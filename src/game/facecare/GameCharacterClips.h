#pragma once

#include <string>

#include "engine/core/SceneObject.h"

namespace glimmora {

class Animation;
class ZuliRoleIdleAnimationPlayer;

// Plays a face-care character's own clips around her idle player: one that stops the idling, and one that goes on
// idling once the clip is over.
class GameCharacterClips {
 public:
  void SetCharacter(const Ref<Transform>& character, const Ref<ZuliRoleIdleAnimationPlayer>& player);
  const Ref<ZuliRoleIdleAnimationPlayer>& Player() const { return mPlayer; }

  // Stops the idle clip, switches the idle player off and plays the clip.
  void StopAniPlayOperationAni(const std::string& clip) const;
  bool IsPlaying(const std::string& clip) const;
  void SetIdling(bool on) const;

  // As `StopAniPlayOperationAni`, then idles on with a special clip once the clip is over.
  static Routine StopPalyOperationAnimation(Ref<Animation> animation, Ref<ZuliRoleIdleAnimationPlayer> player,
                                            std::string clip);
  // Plays the clip, then idles on, unless the clip `unlessPlaying` plays by then.
  static Routine PalyOperationAnimation(Ref<Animation> animation, Ref<ZuliRoleIdleAnimationPlayer> player,
                                        std::string clip, std::string unlessPlaying);

  Ref<Animation> CharacterAnimation() const;

 private:
  Ref<Transform> mCharacter;
  Ref<ZuliRoleIdleAnimationPlayer> mPlayer;
};

}  // namespace glimmora
