/*
 * Plays and stops the particle system on its own object and turns the collision points it reports
 * into boxes for listeners. Without a particle system, starting and ending do nothing and the
 * shower never counts as running.
 */
#include "ZuliCommon/MakeupSalon/ZuliMakeupShowerhead.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Fields.h"

namespace glimmora {

void ZuliMakeupShowerhead::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("rootTrans", rootTrans);
}

void ZuliMakeupShowerhead::OnWake() {
  mParticles = GetComponent<ParticleSystem>();
  if (mParticles) mParticles->onCollision.Add(this, &ZuliMakeupShowerhead::OnDropsHit);
}

void ZuliMakeupShowerhead::ShowerStart() {
  if (mParticles) mParticles->Play();
}

void ZuliMakeupShowerhead::ShowerEnd() {
  if (mParticles) mParticles->Stop();
}

bool ZuliMakeupShowerhead::ShowerIsRunning() const { return mParticles && mParticles->IsAlive(); }

void ZuliMakeupShowerhead::OnDropsHit(Ref<SceneObject> /*object*/, const std::vector<Vec3>& points) {
  if (points.empty()) return;
  // Both corners start at a real point, since starting at zero would pull the origin into every
  // box.
  Vec3 low = points.front();
  Vec3 high = points.front();
  for (const Vec3& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  OnShowerCollision.Raise(Bounds::Between(low, high));
}

}  // namespace glimmora
