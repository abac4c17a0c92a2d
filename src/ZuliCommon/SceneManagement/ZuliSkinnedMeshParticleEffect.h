#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/Particle.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"

namespace glimmora {

class ParticleSystem;
class SkinnedMeshRenderer;

// Sparkles that sit on the surface of the skinned mesh above them and move with it, in timed bursts, once or looped.
// The particle system on the same object draws them. One that does not loop removes its object when they are gone.
class ZuliSkinnedMeshParticleEffect final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool isLooped = false;
  float loopIntervalMin = 7, loopIntervalMax = 14;
  float emitDurationMin = 2, emitDurationMax = 3;
  float emitIntervalMin = 0, emitIntervalMax = 1;
  // Particles per burst, as a share of the mesh's vertices.
  float emitCountRatioMin = 0.01f, emitCountRatioMax = 0.025f;
  float particleLifetimeMin = 2, particleLifetimeMax = 5;
  float particleSizeMin = 0.1f, particleSizeMax = 0.6f;
  // Over the particle's age from 0 to 1: its size factor and its opacity.
  Curve particleSizeCurveOverLifetime;

  // How many particles a burst makes on a mesh of that many vertices, from a count drawn between the ratios' counts.
  static int BurstCount(float drawnCount, int vertexCount);
  const std::vector<Particle>& Particles() const { return mParticles; }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  // Poses the mesh and centres the effect on it; answers the centre.
  Vec3 Bake();
  void Burst();
  // Answers whether a particle lives.
  bool Advance();

  float mLoopInterval = 0;
  float mEmitDuration = 0;
  float mEmitInterval = 0;
  std::vector<Particle> mParticles;
  std::vector<float> mParticleSizes;
  std::vector<int> mParticleVerticeIndexes;
  Ref<SkinnedMeshRenderer> mSkinnedRenderer;
  Mesh mBaked;
};

}  // namespace glimmora
