/*
 * Moves its own object each frame to the average position of the live pivots, at the world height
 * `emittPosY`, and hangs a randomly picked effect under that object, so a playing effect travels
 * with the group.
 */
#include "ZuliCommon/SceneManagement/ZuliRoleFollowParticlePlayer.h"

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

void ZuliRoleFollowParticlePlayer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("rolePivotTranses", rolePivotTranses);
  fields.Add("emittPosY", emittPosY);
  fields.Add("particleEffectTemplateObjects", particleEffectTemplateObjects);
}

void ZuliRoleFollowParticlePlayer::OnFrame() {
  Vec3 sum = kZero;
  int count = 0;
  for (const auto& pivot : rolePivotTranses) {
    if (!pivot) continue;
    sum += pivot->Position();
    ++count;
  }
  // With no live pivot the object stays where it was, and the division below never sees a zero
  // count.
  if (count == 0) return;
  Vec3 middle = sum / static_cast<float>(count);
  middle.y = emittPosY;
  Trans().SetPosition(middle);
}

void ZuliRoleFollowParticlePlayer::PlayParticleEffect() {
  if (particleEffectTemplateObjects.empty()) return;
  mCurrPlayingParticleEffectObject = ZuliGlobalDefs::AddChild(&Object(), RandomPick(particleEffectTemplateObjects));
  if (!mCurrPlayingParticleEffectObject) return;
  for (const auto& system : mCurrPlayingParticleEffectObject->GetComponentsInChildren<ParticleSystem>()) {
    system->Play(Reach::Self);
  }
}

void ZuliRoleFollowParticlePlayer::StopParticleEffect() {
  // The field is emptied as its old value is handed over, so a later stop does not reach the same
  // object again.
  Destroy(std::exchange(mCurrPlayingParticleEffectObject, nullptr));
}

}  // namespace glimmora
