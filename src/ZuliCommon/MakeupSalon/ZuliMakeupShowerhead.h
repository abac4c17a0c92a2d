#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace glimmora {

class ParticleSystem;

// A spray on a particle system's object that reports where its drops hit something.
class ZuliMakeupShowerhead final : public Component {
 public:
  void Describe(Fields& fields) override;

  void ShowerStart();
  void ShowerEnd();
  // While it sprays or drops are still in the air.
  bool ShowerIsRunning() const;

  // The root of the spray, which a player may move.
  Ref<Transform> rootTrans;
  // Once a frame for each object that the drops hit: the box around the points where they did, in the world.
  Event<Bounds> OnShowerCollision;

 private:
  void OnWake() override;
  void OnDropsHit(Ref<SceneObject> object, const std::vector<Vec3>& points);

  Ref<ParticleSystem> mParticles;
};

}  // namespace glimmora
