#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

class Template;

// A particle effect above the middle of a group of characters, at a fixed height: one of several, at random.
class ZuliRoleFollowParticlePlayer final : public Component {
 public:
  void PlayParticleEffect();
  void StopParticleEffect();

  const Ref<SceneObject>& CurrentEffect() const { return mCurrPlayingParticleEffectObject; }

  void Describe(Fields& fields) override;

  std::vector<Ref<Transform>> rolePivotTranses;
  // The effect's height in the world.
  float emittPosY = 0;
  std::vector<std::shared_ptr<Template>> particleEffectTemplateObjects;

 protected:
  void OnFrame() override;
  void OnDestroy() override { StopParticleEffect(); }

 private:
  Ref<SceneObject> mCurrPlayingParticleEffectObject;
};

}  // namespace glimmora
