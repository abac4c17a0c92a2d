/*
 * Runs the signs and tap effects of the tap game. Find fills the lists and creates the queue;
 * signs enter it through Enqueue or QueueAll and are set moving one at a time by ReleaseNext.
 * Effects are a fixed pool used in rotation, with the press, particle and score lists matched by
 * index. DestroyAll ends the lane, and Find has to run again before it has signs or effects.
 */
#include "game/show/GameCupLane.h"

#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetTween.h"
#include "game/show/GameCupUiLookup.h"
#include "game/show/GameMusicSignController.h"

namespace glimmora {

void GameCupLane::Find(const Transform& uiRoot) {
  // Cleared first, so a second call does not append to the old pool.
  mPressEffectPlayTweens.clear();
  mParticleSystems.clear();
  mAddScoreEffectPlayTweens.clear();
  mAddScoreEffectsUiSprites.clear();
  if (const auto presses = FindCupObject(uiRoot, "GameSigns")) {
    for (const auto& player : presses->Trans().Children()) {
      const auto tween = player->Object().GetComponent<TweenPlayer>();
      if (!tween) continue;
      mPressEffectPlayTweens.push_back(tween);
      // Pushed even when no particle system is found: the entry keeps this list in step with the
      // tweens, and users test it for null.
      mParticleSystems.push_back(player->Object().GetComponentInChildren<ParticleSystem>(Among::All));
    }
  }
  if (const auto scores = FindCupObject(uiRoot, "GameAddScores")) {
    for (const auto& player : scores->Trans().Children()) {
      const auto tween = player->Object().GetComponent<TweenPlayer>();
      if (!tween) continue;
      mAddScoreEffectPlayTweens.push_back(tween);
      mAddScoreEffectsUiSprites.push_back(player->Object().GetComponentInChildren<Sprite>(Among::All));
    }
  }
  mColliderCheck = uiRoot.Object().GetComponentInChildren<GameCenterColliderCheck>(Among::All);
  mSignControllers = uiRoot.Object().GetComponentsInChildren<GameMusicSignController>(Among::All);
  // An empty queue is not the same as no queue: Enqueue ignores signs until this exists.
  mSignsObjs.emplace();
  mPressEffectExploIndex = 0;
}

// A sign waits in the queue once, however often it is rolled before it is released.
void GameCupLane::Enqueue(const Ref<GameMusicSignController>& sign) {
  if (!mSignsObjs || !sign || std::ranges::find(*mSignsObjs, sign) != mSignsObjs->end()) return;
  mSignsObjs->push_back(sign);
}

void GameCupLane::QueueAll() {
  // Creates a missing queue, as Enqueue would otherwise drop every sign.
  if (!mSignsObjs) mSignsObjs.emplace();
  mSignsObjs->clear();
  for (const auto& sign : mSignControllers) Enqueue(sign);
}

void GameCupLane::ParkAll() {
  if (mSignsObjs) mSignsObjs->clear();
  for (const auto& sign : mSignControllers) {
    if (sign) sign->Park();
  }
}

bool GameCupLane::ReleaseNext() {
  // Entries that no longer refer to a sign are thrown away on the way, so one call still releases
  // a sign if any is left.
  while (mSignsObjs && !mSignsObjs->empty()) {
    const auto sign = mSignsObjs->front();
    mSignsObjs->pop_front();
    if (!sign) continue;
    sign->SetIsStartMove(true);
    return true;
  }
  return false;
}

Ref<GameMusicSignController> GameCupLane::RememberedSign() const {
  return mColliderCheck ? mColliderCheck->SignController() : nullptr;
}

Routine GameCupLane::PlayExplosionEffect(Vec3 localPosition, std::string effectSprite) {
  if (mPressEffectPlayTweens.empty()) co_return;
  // Wraps the rotation: a pool of three is used as 0, 1, 2, 0.
  if (mPressEffectExploIndex >= static_cast<int>(mPressEffectPlayTweens.size())) mPressEffectExploIndex = 0;
  const size_t index = mPressEffectExploIndex++;
  const auto press = mPressEffectPlayTweens[index];
  if (!press) co_return;
  press->Trans().SetLocalPosition(localPosition);
  press->PlayForward();
  if (const auto& particles = mParticleSystems[index]) particles->Play();
  // There may be fewer score effects than press effects; a tap beyond them plays without a score.
  if (index < mAddScoreEffectPlayTweens.size()) {
    if (const auto& sprite = mAddScoreEffectsUiSprites[index]) sprite->SetSpriteName(effectSprite);
    if (const auto& score = mAddScoreEffectPlayTweens[index]) score->PlayForward();
  }
  co_await Seconds(kEffectSeconds);
  // Tested again because the object may have gone during the wait.
  if (press) press->Trans().SetLocalPosition(kEffectParking);
}

// Takes the first effect's texture to stand for the pool, and gives null as soon as one link of
// the chain is missing.
std::shared_ptr<Texture> GameCupLane::EffectTexture() const {
  if (mParticleSystems.empty() || !mParticleSystems.front()) return nullptr;
  const auto renderer = mParticleSystems.front()->GetComponent<Renderer>();
  const auto& material = renderer ? renderer->SharedMaterial() : nullptr;
  return material ? material->MainTexture() : nullptr;
}

// The objects are destroyed while the lists still refer to them; resetting the lane first would
// lose them. The reset also removes the queue itself.
void GameCupLane::DestroyAll() {
  for (const auto& sign : mSignControllers) {
    if (sign) Destroy(Ref<SceneObject>(&sign->Object()));
  }
  for (const auto& particles : mParticleSystems) {
    if (particles) Destroy(Ref<SceneObject>(&particles->Object()));
  }
  if (mColliderCheck) mColliderCheck->Forget();
  *this = {};
}

}  // namespace glimmora
