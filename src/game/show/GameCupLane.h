#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace glimmora {

class GameCenterColliderCheck;
class GameMusicSignController;
class ParticleSystem;
class Sprite;
class Texture;
class TweenPlayer;

// The tap game's lane: its fixed set of signs, the queue in which they wait at the start, the centre trigger and the
// pool of tap effects, which are reused in turn.
class GameCupLane {
 public:
  static constexpr Vec3 kEffectParking{0, -200, 0};
  static constexpr float kEffectSeconds = 0.5f;

  // Finds the signs, the centre trigger and the effects under the UI root, and makes the empty queue.
  void Find(const Transform& uiRoot);
  // Nothing before the queue exists.
  void Enqueue(const Ref<GameMusicSignController>& sign);
  // Empties the queue and appends every sign in order.
  void QueueAll();
  // Empties the queue and stops every sign at the start.
  void ParkAll();
  // Sets the head of the queue moving; false when the queue is empty.
  bool ReleaseNext();
  Ref<GameMusicSignController> RememberedSign() const;
  // One effect of the pool at a place on the lane; it parks again after a while.
  Routine PlayExplosionEffect(Vec3 localPosition, std::string effectSprite);
  // Destroys the signs and the effects' particle objects, and forgets everything.
  void DestroyAll();
  std::shared_ptr<Texture> EffectTexture() const;

 private:
  std::vector<Ref<GameMusicSignController>> mSignControllers;
  std::optional<std::deque<Ref<GameMusicSignController>>> mSignsObjs;
  Ref<GameCenterColliderCheck> mColliderCheck;
  std::vector<Ref<TweenPlayer>> mPressEffectPlayTweens;
  std::vector<Ref<ParticleSystem>> mParticleSystems;
  std::vector<Ref<TweenPlayer>> mAddScoreEffectPlayTweens;
  std::vector<Ref<Sprite>> mAddScoreEffectsUiSprites;
  int mPressEffectExploIndex = 0;
};

}  // namespace glimmora
