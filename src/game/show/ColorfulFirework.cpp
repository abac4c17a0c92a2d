/*
 * Runs fireworks from launch to clean-up. OnFrame counts down to the next volley and calls EmitOne
 * for each rocket; the kind picks a target and starts its Emit routine, which waits on the shared
 * Fire. Fire flies a rocket, plays the burst where it ends, then destroys both objects. The count
 * of live fireworks, kept by Fire, limits how many run at once.
 */
#include "game/show/ColorfulFirework.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace glimmora {

namespace {

// A disabled source is left alone, which is how fireworkAudioEnabled, applied in Spawn, silences a
// rocket or burst.
void PlaySound(Component& owner, bool play) {
  const auto audio = owner.GetComponent<AudioSource>();
  if (!audio || !audio->Enabled()) return;
  if (play) {
    audio->Play();
  } else {
    audio->Stop();
  }
}

void Finish(const std::function<void()>& onEnd) {
  if (onEnd) onEnd();
}

}  // namespace

// Height falls short of the end by the square of the share of time left. With a rise from 0 to 10
// over 2 seconds and 1 second left, the deceleration is 5 and y is 10 - 5 * 1 / 2 = 7.5, while x
// and z are just halfway.
Vec3 RocketPosition(Vec3 start, Vec3 end, float lifetime, float remaining) {
  // Also keeps a zero lifetime out of the divisions below.
  if (lifetime <= 0 || remaining <= 0) return end;
  const float share = remaining / lifetime;
  const float deceleration = 2 * (end.y - start.y) / (lifetime * lifetime);
  return {Lerp(end.x, start.x, share), end.y - deceleration * remaining * remaining / 2, Lerp(end.z, start.z, share)};
}

Routine ColorfulFireworkEmitParticle::Launch(Vec3 pStartPos, Vec3 pEndPos, float pLifeTime,
                                             std::function<void()> pOnEndAction) {
  const auto particles = GetComponent<ParticleSystem>();
  // The object moves before its particles play, so that none start at its old place.
  Trans().SetPosition(pStartPos);
  if (particles) {
    particles->SetParticleLifetime(pLifeTime);
    particles->Play(Reach::WithChildren);
  }
  PlaySound(*this, true);
  // The last frame usually overshoots and leaves the time below zero; RocketPosition then returns
  // the end point itself. A lifetime of zero or less skips the loop, and the line after it still
  // places the rocket at the end.
  for (float remaining = pLifeTime; remaining > 0;) {
    co_await EndOfFrame();
    remaining -= FrameTime();
    Trans().SetPosition(RocketPosition(pStartPos, pEndPos, pLifeTime, remaining));
  }
  Trans().SetPosition(pEndPos);
  if (particles) {
    particles->Stop(Reach::WithChildren);
    particles->Clear(Reach::Self);
  }
  PlaySound(*this, false);
  Finish(pOnEndAction);
}

// The burst has no set length: it lasts until neither its own particles nor its children's are
// alive. Without a particle system there is nothing to wait for, and the routine goes straight on
// to its end action.
Routine ColorfulFireworkExplodeParticle::Launch(Vec3 pPos, std::function<void()> pOnEndAction) {
  const auto particles = GetComponent<ParticleSystem>();
  Trans().SetPosition(pPos);
  if (particles) particles->Play(Reach::WithChildren);
  PlaySound(*this, true);
  while (particles && particles->IsAlive(Reach::WithChildren)) co_await EndOfFrame();
  if (particles) particles->Stop(Reach::WithChildren);
  PlaySound(*this, false);
  Finish(pOnEndAction);
}

void ColorfulFireworkSpawner::Describe(Fields& fields) {
  fields.Add("fireworkMaxCount", fireworkMaxCount);
  fields.Add("fireworkEmitLifetime", fireworkEmitLifetime);
  fields.Add("fireworkAudioEnabled", fireworkAudioEnabled);
  fields.Add("emitParticlePrefabs", emitParticlePrefabs);
  fields.Add("explodeParticlePrefabs", explodeParticlePrefabs);
  fields.Add("randomEmissionEnabled", randomEmissionEnabled);
  fields.Add("randomEmissionCountMin", randomEmissionCountMin);
  fields.Add("randomEmissionCountMax", randomEmissionCountMax);
  fields.Add("randomEmissionIntervalMin", randomEmissionIntervalMin);
  fields.Add("randomEmissionIntervalMax", randomEmissionIntervalMax);
}

void ColorfulFireworkSpawner::OnFrame() {
  if (!CanEmit() || !randomEmissionEnabled) return;
  // The interval starts at zero, so the first volley leaves on the first frame that allows one.
  // The frame that uses up the interval still returns, and the volley follows on the next.
  if (mRandomEmissionInterval > 0) {
    mRandomEmissionInterval -= FrameTime();
    return;
  }
  // The upper bound is exclusive: the defaults 1 and 3 give one or two rockets.
  const int volley = RandomInt(randomEmissionCountMin, randomEmissionCountMax);
  for (int rocket = 0; rocket < volley; ++rocket) EmitOne();
  mRandomEmissionInterval = RandomFloat(randomEmissionIntervalMin, randomEmissionIntervalMax);
}

Ref<SceneObject> ColorfulFireworkSpawner::Spawn(const std::vector<std::shared_ptr<Template>>& prefabs) {
  if (prefabs.empty()) return nullptr;
  auto firework = Instantiate(RandomPick(prefabs), &Trans());
  if (!firework) return nullptr;
  // Has to happen before Launch, which asks whether the source is enabled.
  if (const auto audio = firework->GetComponent<AudioSource>()) audio->SetEnabled(fireworkAudioEnabled);
  return firework;
}

Routine ColorfulFireworkSpawner::Fire(Vec3 explodePos) {
  // Nothing is counted for a firework that an empty list of templates cannot make.
  if (mFireworkCount >= fireworkMaxCount || emitParticlePrefabs.empty() || explodeParticlePrefabs.empty()) co_return;
  // Counted before the first wait, so rockets of the same volley already see each other against
  // the cap. The place is given back only after the burst, not when the rocket arrives.
  ++mFireworkCount;
  const auto rocket = Spawn(emitParticlePrefabs);
  if (const auto flight = rocket ? rocket->GetComponent<ColorfulFireworkEmitParticle>() : nullptr) {
    auto launch = flight->Launch(Trans().Position(), explodePos, fireworkEmitLifetime, nullptr);
    co_await launch;
  }
  // The burst is made only now, when the flight is over. If the rocket could not be made or has no
  // flight component, this comes at once.
  const auto burst = Spawn(explodeParticlePrefabs);
  if (const auto bloom = burst ? burst->GetComponent<ColorfulFireworkExplodeParticle>() : nullptr) {
    auto launch = bloom->Launch(explodePos, nullptr);
    co_await launch;
  }
  if (rocket) Destroy(rocket);
  if (burst) Destroy(burst);
  --mFireworkCount;
}

void GameColorfulFireworkPlayer::Describe(Fields& fields) {
  ColorfulFireworkSpawner::Describe(fields);
  fields.Add("fireworkExplodeCenterPos", fireworkExplodeCenterPos);
  fields.Add("fireworkExplodeRadius", fireworkExplodeRadius);
}

Routine GameColorfulFireworkPlayer::Emit(Vec3 pExplodePos) {
  auto fire = Fire(pExplodePos);
  co_await fire;
}

void GameColorfulFireworkPlayer::EmitOne() {
  Vec3 inside;
  // Draws points in a cube until one falls in the unit sphere, which spreads the bursts evenly
  // through its volume. (0.5, 0.5, 0.5) has a squared length of 0.75 and is kept; (1, 1, 1) has 3
  // and is drawn again.
  do {
    inside = {RandomFloat(-1, 1), RandomFloat(-1, 1), RandomFloat(-1, 1)};
  } while (glm::dot(inside, inside) > 1);
  StartRoutine(Emit(Trans().Position() + fireworkExplodeCenterPos + fireworkExplodeRadius * inside));
}

void ColorfulFireworkPlayer::Describe(Fields& fields) {
  ColorfulFireworkSpawner::Describe(fields);
  fields.Add("fireworkExplodeRadius", fireworkExplodeRadius);
  fields.Add("faceToCamera", faceToCamera);
  fields.Add("randomEmissionScreenArea", randomEmissionScreenArea);
}

Routine ColorfulFireworkPlayer::Emit(Vec2 pScreenPos) {
  // Fire checks the cap again; checking here saves working out a target for a rocket that could
  // not leave.
  if (!faceToCamera || mFireworkCount >= fireworkMaxCount) co_return;
  const Ray ray = faceToCamera->ScreenRay(pScreenPos);
  // A ray along the plane never meets it: that rocket stays on the ground.
  if (std::abs(ray.direction.z) < 1e-6f) co_return;
  // How far along the ray the plane at the spawner's z lies. From z = -10 with a direction of z =
  // 0.5, a spawner at z = 0 is 20 away.
  const float distance = (Trans().Position().z - ray.origin.z) / ray.direction.z;
  // Spreads the burst up to one radius before or behind the plane, along the ray, so it keeps its
  // place on the screen. A distance of 30 and a radius of 10 give 20 to 40.
  const float depth = distance - fireworkExplodeRadius + RandomFloat(0, 2 * fireworkExplodeRadius);
  auto fire = Fire(ray.At(depth));
  co_await fire;
}

void ColorfulFireworkPlayer::EmitOne() {
  const Rect& area = randomEmissionScreenArea;
  const float u = RandomFloat(0, 1);
  const float v = RandomFloat(0, 1);
  // Turns fractions into pixels. With area.x = 0.25, a width of 0.5 and u = 0.5, a screen 1000
  // wide gives 500.
  StartRoutine(Emit({(area.x + u * area.width) * static_cast<float>(ScreenWidth()),
                     (area.y + v * area.height) * static_cast<float>(ScreenHeight())}));
}

}  // namespace glimmora
