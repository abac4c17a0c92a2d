#pragma once

#include "engine/animation/ParticleSettings.h"

namespace glimmora {

struct Mesh;

struct Particle {
  Vec3 position = kZero;
  Vec3 velocity = kZero;
  float startLifetime = 1;
  // The seconds that it has left. At 0 or less it is dead.
  float lifetime = 1;
  float size = 1;
  float rotation = 0;
  float spin = 0;
  Color color;
};

// A fresh particle in the emitter's own space.
Particle NewParticle(const ParticleSettings& settings);

// Adds the particle's picture, turned toward a viewer, to a mesh in the world.
void AddParticleQuad(const Particle& particle, const ParticleSettings& settings, const Mat4& toWorld, Quat viewer,
                     Mesh& mesh);

}  // namespace glimmora
