/*
 * Scatters particles over random vertices of a skinned mesh found among the parents, and puts the
 * living ones back on their vertices each frame as the mesh moves. OnFrame runs the timers, lets
 * Burst fill particle slots while the emit time lasts, then has Advance age the particles and hand
 * them to the particle system. The particles, their sizes and their vertex indexes lie in three
 * parallel vectors that must grow together.
 */
#include "ZuliCommon/SceneManagement/ZuliSkinnedMeshParticleEffect.h"

#include <algorithm>

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

void ZuliSkinnedMeshParticleEffect::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("isLooped", isLooped);
  fields.Add("loopIntervalMin", loopIntervalMin);
  fields.Add("loopIntervalMax", loopIntervalMax);
  fields.Add("emitDurationMin", emitDurationMin);
  fields.Add("emitDurationMax", emitDurationMax);
  fields.Add("emitIntervalMin", emitIntervalMin);
  fields.Add("emitIntervalMax", emitIntervalMax);
  fields.Add("emitCountRatioMin", emitCountRatioMin);
  fields.Add("emitCountRatioMax", emitCountRatioMax);
  fields.Add("particleLifetimeMin", particleLifetimeMin);
  fields.Add("particleLifetimeMax", particleLifetimeMax);
  fields.Add("particleSizeMin", particleSizeMin);
  fields.Add("particleSizeMax", particleSizeMax);
  fields.Add("particleSizeCurveOverLifetime", particleSizeCurveOverLifetime);
}

int ZuliSkinnedMeshParticleEffect::BurstCount(float drawnCount, int vertexCount) {
  const int count = std::min(static_cast<int>(drawnCount), vertexCount);
  // The fraction is dropped and a burst makes at least one particle. With ratios of 0.01 and
  // 0.025, 500 vertices give a draw from 5 to 12.5, so 7.9 makes 7; 40 vertices give 0.4 to 1,
  // where 0.4 is raised from 0 to 1.
  return count == 0 ? 1 : count;
}

void ZuliSkinnedMeshParticleEffect::OnStart() {
  mLoopInterval = RandomFloat(loopIntervalMin, loopIntervalMax);
  mSkinnedRenderer = ZuliGlobalDefs::FindInParents<SkinnedMeshRenderer>(&Object());
  mEmitDuration = RandomFloat(emitDurationMin, emitDurationMax);
  mEmitInterval = 0;
}

void ZuliSkinnedMeshParticleEffect::OnFrame() {
  if (!mSkinnedRenderer) return;
  mEmitDuration -= FrameTime();
  if (mEmitDuration > 0) {
    mEmitInterval -= FrameTime();
    if (mEmitInterval <= 0) {
      Burst();
      mEmitInterval = RandomFloat(emitIntervalMin, emitIntervalMax);
    }
  }
  // While a particle lives, neither the removal nor the loop interval is reached, so the pause
  // between loops starts after the last one has gone.
  if (Advance()) return;
  if (!isLooped) {
    Destroy(&Object());
    return;
  }
  mLoopInterval -= FrameTime();
  if (mLoopInterval <= 0) {
    mLoopInterval = RandomFloat(loopIntervalMin, loopIntervalMax);
    mEmitDuration = RandomFloat(emitDurationMin, emitDurationMax);
  }
}

Vec3 ZuliSkinnedMeshParticleEffect::Bake() {
  // The baked mesh stays filled for the caller, which reads the vertex positions relative to the
  // returned centre and then clears it.
  mSkinnedRenderer->BakeMesh(mBaked);
  const Vec3 center = mBaked.bounds.center;
  const Vec3 scale = Trans().WorldScale();
  Trans().SetLocalPosition(center / scale);
  return center;
}

void ZuliSkinnedMeshParticleEffect::Burst() {
  const Vec3 center = Bake();
  const int vertices = mBaked.VertexCount();
  if (vertices == 0) return;
  const float v = static_cast<float>(vertices);
  const int count = BurstCount(RandomFloat(emitCountRatioMin * v, emitCountRatioMax * v), vertices);
  // The search goes on from the last slot filled and reuses dead particles before the vectors
  // grow. With lifetimes 3, 0 and 2, the first new particle takes slot 1 and the second is
  // appended as slot 3.
  size_t slot = 0;
  for (int made = 0; made < count; ++made) {
    while (slot < mParticles.size() && mParticles[slot].lifetime > 0) ++slot;
    if (slot == mParticles.size()) {
      mParticles.emplace_back();
      mParticleSizes.push_back(0);
      mParticleVerticeIndexes.push_back(0);
    }
    const int vertex = RandomInt(0, vertices);
    Particle& particle = mParticles[slot];
    particle = {};
    particle.position = mBaked.positions[vertex] - center;
    particle.startLifetime = particle.lifetime = RandomFloat(particleLifetimeMin, particleLifetimeMax);
    particle.size = 0;
    particle.rotation = RandomFloat(-180, 180);
    particle.color = kWhite;
    mParticleSizes[slot] = RandomFloat(particleSizeMin, particleSizeMax);
    mParticleVerticeIndexes[slot] = vertex;
  }
  mBaked.Clear();
}

bool ZuliSkinnedMeshParticleEffect::Advance() {
  const bool anyAlive = std::ranges::any_of(mParticles, [](const Particle& particle) { return particle.lifetime > 0; });
  if (!anyAlive) return false;
  const Vec3 center = Bake();
  for (size_t i = 0; i < mParticles.size(); ++i) {
    Particle& particle = mParticles[i];
    if (particle.lifetime <= 0) continue;
    const int vertex = mParticleVerticeIndexes[i];
    // If the mesh now has fewer vertices, the particle keeps its last position instead of reading
    // past the end.
    if (vertex < mBaked.VertexCount()) particle.position = mBaked.positions[vertex] - center;
    // Age runs from 0 towards 1: a start of 4 with 3 left gives 0.25. The start is above zero
    // here, since dead particles were skipped.
    const float age = (particle.startLifetime - particle.lifetime) / particle.startLifetime;
    const float factor = particleSizeCurveOverLifetime.At(age);
    particle.size = factor * mParticleSizes[i];
    particle.color = kWhite.WithAlpha(factor);
    particle.lifetime -= FrameTime();
  }
  if (const auto system = GetComponent<ParticleSystem>()) system->SetParticles(mParticles);
  mBaked.Clear();
  return true;
}

}  // namespace glimmora
