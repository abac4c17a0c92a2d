/*
 * Moves, emits and draws the particles of one system. Advance first moves the living particles,
 * then emits new ones, which have already flown their part of the frame, and raises collisions
 * last. Emission runs on mPeriodTime, which is below zero during the delay, and on mOwedParticles,
 * which carries fractions of a particle from frame to frame. Particles are kept in the emitter's
 * space or in the world as the settings say, and SpaceToWorld leads from either to the world.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace glimmora {
namespace {

// With a period of 0, the loop in CountDue would never use up its time.
constexpr float kShortestPeriod = 0.01f;
constexpr int kDotSide = 32;

Image SoftDot() {
  Image dot(kDotSide, kDotSide);
  for (int y = 0; y < kDotSide; ++y) {
    for (int x = 0; x < kDotSide; ++x) {
      // Maps pixels 0 to 31 onto -1 to 1. The dot is opaque in the middle and clear from a
      // distance of 1 on, so the corners stay empty.
      const float fromMiddle = glm::length(Vec2(x, y) / (kDotSide - 1.f) * 2.f - 1.f);
      dot.At(x, y) = ToColor32(kWhite.WithAlpha(1 - glm::smoothstep(0.f, 1.f, fromMiddle)));
    }
  }
  return dot;
}

// What a system shows that names no material or no picture.
struct PlainLook {
  std::shared_ptr<Material> material = Material::WithShader("Particles/Alpha");
  Texture dot{SoftDot()};
};

std::optional<RayHit> HitOnTheWay(Vec3 from, Vec3 to, LayerMask layers) {
  // Without any motion there is no direction to normalize.
  if (from == to) return std::nullopt;
  for (const RayHit& hit : RaycastAll({from, glm::normalize(to - from)}, glm::distance(from, to), layers)) {
    if (!hit.collider->isTrigger) return hit;
  }
  return std::nullopt;
}

bool IsDead(const Particle& particle) { return particle.lifetime <= 0; }

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  settings.Describe(fields);
  fields.Add("material", mMaterial);
  fields.Add("texture", mTexture);
  fields.Add("sortOrder", mSortOrder);
}

// A system that already emits goes on undisturbed, and one that is disabled or inactive is left
// out.
void ParticleSystem::Play(Reach reach) {
  for (const auto& system : Reached(reach)) {
    if (system->mEmitting || !system->Enabled() || !system->Object().IsActiveInHierarchy()) continue;
    system->mEmitting = true;
    // A delay of 2 starts the clock at -2, and the rate owes nothing until it reaches 0.
    system->mPeriodTime = -system->settings.delay;
    system->mOwedParticles = 0;
    // Otherwise the first particles in the world would be strewn along the way from where the
    // emitter was when it last emitted.
    system->mLastEmitterPosition.reset();
  }
}

// Particles already out live on; Clear removes them but does not stop the emission.
void ParticleSystem::Stop(Reach reach) {
  for (const auto& system : Reached(reach)) system->mEmitting = false;
}

void ParticleSystem::Clear(Reach reach) {
  for (const auto& system : Reached(reach)) system->mParticles.clear();
}

bool ParticleSystem::IsAlive(Reach reach) const {
  if (mEmitting || !mParticles.empty()) return true;
  if (reach == Reach::Self) return false;
  // Each system is asked for itself alone, as the search already covers those further down.
  return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(),
                             [](const auto& system) { return system->IsAlive(Reach::Self); });
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
  mParticles = particles;
  std::erase_if(mParticles, IsDead);
}

void ParticleSystem::Submit(DrawList& list) {
  if (mParticles.empty()) return;
  const Mat4 toWorld = SpaceToWorld();
  const Quat viewer = list.Viewer().Trans().Rotation();
  // The quads are built anew for each viewer that they face. The mesh is a member because the list
  // is given a pointer to it, which has to outlast this call.
  mQuads.Clear();
  for (const Particle& particle : mParticles) AddParticleQuad(particle, settings, toWorld, viewer, mQuads);
  mQuads.RecalculateBounds();
  if (!list.Sees(mQuads.bounds)) return;

  const Material* material = mMaterial ? mMaterial.get() : Shared<PlainLook>().material.get();
  // The system's own texture comes first. Without one, a material that has a main texture gets
  // null here, and the soft dot stands in when neither has a picture.
  const Texture* texture = mTexture || material->MainTexture() ? mTexture.get() : &Shared<PlainLook>().dot;
  list.Add(
      {.mesh = &mQuads, .material = material, .texture = texture, .order = mSortOrder, .center = mQuads.bounds.center});
}

void ParticleSystem::OnWake() { RunDuring(Phase::Particles, &ParticleSystem::Advance); }

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  // This happens each time the system is enabled, not just on waking.
  if (settings.playOnWake) Play(Reach::Self);
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  mEmitting = false;
  mParticles.clear();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Reached(Reach reach) {
  if (reach == Reach::Self) return {this};
  return GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Advance() {
  if (!IsAlive(Reach::Self)) return;
  const std::vector<Impacts> impacts = Move(FrameTime());
  if (mEmitting) Emit(FrameTime());
  // Handlers may play, clear or refill this system, so they run once the loops over its particles
  // are done. An object may be gone by its turn, hence the check.
  for (const auto& [object, points] : impacts) {
    if (object) onCollision.Raise(object, points);
  }
}

std::vector<ParticleSystem::Impacts> ParticleSystem::Move(float seconds) {
  const Mat4 toWorld = SpaceToWorld();
  // Brings gravity from the world into the particles' space. The transpose undoes the rotation
  // only because SpaceToWorld never scales.
  const Vec3 speedUp = glm::transpose(glm::mat3(toWorld)) * settings.gravity * seconds;
  // The exponential makes the loss independent of the frame rate: two steps of 0.5 seconds keep as
  // much speed as one of 1 second.
  const float speedKept = std::exp(-settings.drag * seconds);
  std::vector<Impacts> impacts;
  for (Particle& particle : mParticles) {
    const Vec3 from = particle.position;
    particle.velocity = particle.velocity * speedKept + speedUp;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.lifetime -= seconds;
    if (settings.collidesWith == 0) continue;

    const auto hit =
        HitOnTheWay(ApplyToPoint(toWorld, from), ApplyToPoint(toWorld, particle.position), settings.collidesWith);
    if (!hit) continue;
    // Marks the particle for the removal below, so it ends on its first hit.
    particle.lifetime = 0;
    const Ref<SceneObject> object = hit->collider->Object();
    // Hits are gathered by object, so each object is reported once a frame with all its points.
    const auto known = std::ranges::find(impacts, object, &Impacts::object);
    (known == impacts.end() ? impacts.emplace_back(Impacts{object}) : *known).points.push_back(hit->point);
  }
  std::erase_if(mParticles, IsDead);
  return impacts;
}

void ParticleSystem::Emit(float seconds) {
  // CountDue also moves the clock, so it has to run even when there is no room. What does not fit
  // is dropped, not owed: with 990 of 1000 particles alive and 25 due, 10 start. A negative count
  // starts none.
  const int count = std::min(CountDue(seconds), settings.maxParticles - static_cast<int>(mParticles.size()));
  const Mat4 emitter = EmitterToWorld();
  const Vec3 now = emitter[3];
  // Stores the new position and takes the old one. The first emission after Play has none and uses
  // the present position for both.
  const Vec3 before = std::exchange(mLastEmitterPosition, now).value_or(now);
  for (int index = 0; index < count; ++index) {
    Particle& particle = mParticles.emplace_back(NewParticle(settings));
    // Each left when the rate had owed it, and has flown since: the spray is as even at a low frame rate as at a
    // high one. What is left owed is the time since the last one left.
    const float owedSince = mOwedParticles + static_cast<float>(count - 1 - index);
    // At a rate of 10 with 2 starting and 0.5 still owed, the first has flown 0.15 seconds and the
    // second 0.05, at most the length of the frame. Without a rate there are only bursts, which
    // start at the emitter's present position.
    const float flown = settings.rate > 0 ? std::clamp(owedSince / settings.rate, 0.f, seconds) : 0;
    if (settings.space == ParticleSpace::World) {
      // A moving emitter leaves an even trail along its way.
      const float share = seconds > 0 ? 1 - flown / seconds : 1;
      particle.position = Lerp(before, now, share) + ApplyToVector(emitter, particle.position);
      particle.velocity = ApplyToVector(emitter, particle.velocity);
    }
    // A particle that lives shorter than it would have flown stops at the end of its life.
    const float aged = std::min(flown, particle.lifetime);
    particle.position += particle.velocity * aged;
    particle.lifetime -= aged;
  }
}

// Moves the period on, and answers how many particles the rate and the bursts ask for in that time.
int ParticleSystem::CountDue(float seconds) {
  const float period = std::max(settings.duration, kShortestPeriod);
  // Splits the time where a period ends, so a long frame can span several. With a period of 1
  // second, 0.3 seconds from 0.9 on cover 0.9 to 1 and then 0 to 0.2.
  while (seconds > 0 && mEmitting) {
    const float from = mPeriodTime;
    const float to = std::min(from + seconds, period);
    // Time below zero is the delay: going from -0.1 to 0.2 counts as 0.2 seconds.
    mOwedParticles += settings.rate * std::max(0.f, to - std::max(from, 0.f));
    for (const ParticleBurst& burst : settings.bursts) {
      // The end is left out, so no burst goes off twice, and one at or after the end of the period
      // never does.
      if (burst.time >= from && burst.time < to) mOwedParticles += static_cast<float>(burst.count);
    }
    const bool periodEnds = to >= period;
    mPeriodTime = periodEnds ? 0 : to;
    mEmitting = !periodEnds || settings.looping;
    seconds = periodEnds ? seconds - (to - from) : 0;
  }
  // Only whole particles leave. A rate of 10 over 0.25 seconds owes 2.5: 2 are due and 0.5 waits
  // for the next frame.
  const float due = std::floor(mOwedParticles);
  mOwedParticles -= due;
  // Limited while still a float, because a huge number might not fit an int.
  return static_cast<int>(std::min(due, static_cast<float>(settings.maxParticles)));
}

// The scale is left at one, so lengths in the settings do not depend on that of the object.
Mat4 ParticleSystem::EmitterToWorld() const { return Compose(Trans().Position(), Trans().Rotation(), kOne); }

Mat4 ParticleSystem::SpaceToWorld() const {
  return settings.space == ParticleSpace::Local ? EmitterToWorld() : Mat4(1);
}

}  // namespace glimmora
