#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace glimmora {

class Field;
class Fields;

// A number that is drawn afresh for each particle. Content writes one number or [min, max].
struct FloatRange {
  float Draw() const;

  float min = 0;
  float max = 0;
};

// A value over a particle's life, from 0 to 1, straight between its keys. Content writes [[time, value], ...].
template <class T>
struct OverLife {
  struct Key {
    float time;
    T value;
  };

  T At(float time, T withoutKeys) const {
    if (keys.empty()) return withoutKeys;
    for (size_t next = 1; next < keys.size(); ++next) {
      const Key& from = keys[next - 1];
      const Key& to = keys[next];
      if (time < to.time) return Lerp(from.value, to.value, (time - from.time) / (to.time - from.time));
    }
    return keys.back().value;
  }

  // Their times rise.
  std::vector<Key> keys;
};

// Particles that leave all at once. Content writes [time, count].
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

// Where particles start, and which way they leave.
enum class EmitterShape {
  // From a disc of `radius`, along +Z and up to `angle` away from it.
  Cone,
  // From within `radius`, outward.
  Sphere,
  // From the rim of a circle of `radius` around +Z, outward.
  Ring,
  // From within `box`, along +Z and up to `angle` away from it.
  Box
};

// Whether particles move with their system, or stay behind in the world.
enum class ParticleSpace { Local, World };

// How a particle system emits, moves and shows its particles. Lengths ignore the scale of its object.
struct ParticleSettings {
  void Describe(Fields& fields);

  bool playOnWake = true;
  bool looping = true;
  float duration = 1;
  float delay = 0;
  // Particles a second.
  float rate = 0;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;

  EmitterShape shape = EmitterShape::Cone;
  float radius = 0;
  float angle = 0;
  Vec3 box = kZero;
  ParticleSpace space = ParticleSpace::Local;

  FloatRange lifetime{1, 1};
  FloatRange speed;
  FloatRange size{1, 1};
  FloatRange rotation;
  // Degrees a second.
  FloatRange spin;
  // Each particle takes one of them.
  std::vector<Color> colors;

  // An acceleration in the world.
  Vec3 gravity = kZero;
  // How quickly speed is lost: it falls to about a third in 1 / drag seconds.
  float drag = 0;
  OverLife<Color> colorOverLife;
  OverLife<float> sizeOverLife;
  // Lays each particle along its motion, longer by the way that it goes in this many seconds.
  float stretch = 0;
  // Particles end on the colliders of these layers.
  std::uint32_t collidesWith = 0;
};

void Read(const Field& field, FloatRange& value);
void Read(const Field& field, ParticleBurst& value);
void Read(const Field& field, OverLife<float>& value);
void Read(const Field& field, OverLife<Color>& value);

}  // namespace glimmora
