#pragma once

#include "engine/animation/Particle.h"
#include "engine/render/Drawable.h"

namespace glimmora {

// Whether a call also goes to the particle systems on the active objects below.
enum class Reach { Self, WithChildren };

// Emits small pictures that face the camera. Deactivating it stops and clears it.
class ParticleSystem final : public Drawable {
 public:
  void Describe(Fields& fields) override;

  // Begins a period of emission, unless one is running. Living particles stay.
  void Play(Reach reach = Reach::WithChildren);
  // Ends the emission. Living particles stay.
  void Stop(Reach reach = Reach::WithChildren);
  void Clear(Reach reach = Reach::WithChildren);
  bool IsEmitting() const { return mEmitting; }
  // Whether it emits or has living particles.
  bool IsAlive(Reach reach = Reach::WithChildren) const;

  void SetLooping(bool looping) { settings.looping = looping; }
  void SetParticleLifetime(float seconds) { settings.lifetime = {seconds, seconds}; }

  const std::vector<Particle>& Particles() const { return mParticles; }
  // Replaces the particles by the living ones of the list. They are in this system's space.
  void SetParticles(const std::vector<Particle>& particles);

  void Submit(DrawList& list) override;

  ParticleSettings settings;
  // Raised once a frame for each object that particles hit, with the points in the world where they did.
  Event<Ref<SceneObject>, const std::vector<Vec3>&> onCollision;

 private:
  struct Impacts {
    Ref<SceneObject> object;
    std::vector<Vec3> points;
  };

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<ParticleSystem>> Reached(Reach reach);
  void Advance();
  std::vector<Impacts> Move(float seconds);
  void Emit(float seconds);
  int CountDue(float seconds);
  Mat4 EmitterToWorld() const;
  Mat4 SpaceToWorld() const;

  std::shared_ptr<Material> mMaterial;
  std::shared_ptr<Texture> mTexture;
  int mSortOrder = 0;

  bool mEmitting = false;
  float mPeriodTime = 0;
  float mOwedParticles = 0;
  std::optional<Vec3> mLastEmitterPosition;
  std::vector<Particle> mParticles;
  Mesh mQuads;
};

}  // namespace glimmora
