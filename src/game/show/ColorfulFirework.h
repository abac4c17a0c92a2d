#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"

namespace glimmora {

class Camera;
class Template;

// Where a rocket is with `remaining` of its `lifetime` seconds left: straight on in x and z, rising with constant
// deceleration so that it reaches the burst's height with no vertical speed left.
Vec3 RocketPosition(Vec3 start, Vec3 end, float lifetime, float remaining);

// A rocket: flies from one point to another, trailing its particles, and hisses when its sound is on.
class ColorfulFireworkEmitParticle final : public Component {
 public:
  Routine Launch(Vec3 pStartPos, Vec3 pEndPos, float pLifeTime, std::function<void()> pOnEndAction);
};

// A burst: plays at a point until its particles are gone.
class ColorfulFireworkExplodeParticle final : public Component {
 public:
  Routine Launch(Vec3 pPos, std::function<void()> pOnEndAction);
};

// What both spawners share: volleys at random intervals, a cap on the fireworks alive, and one rocket's life from
// its launch to the end of its burst. A kind says where its bursts go.
class ColorfulFireworkSpawner : public Component {
 public:
  int FireworkCount() const { return mFireworkCount; }
  float RandomEmissionInterval() const { return mRandomEmissionInterval; }

  void Describe(Fields& fields) override;

  int fireworkMaxCount = 10;
  float fireworkEmitLifetime = 2;
  bool fireworkAudioEnabled = true;
  std::vector<std::shared_ptr<Template>> emitParticlePrefabs;
  std::vector<std::shared_ptr<Template>> explodeParticlePrefabs;
  bool randomEmissionEnabled = true;
  int randomEmissionCountMin = 1;
  // Exclusive.
  int randomEmissionCountMax = 3;
  float randomEmissionIntervalMin = 1;
  float randomEmissionIntervalMax = 5;

 protected:
  void OnFrame() override;
  // Whether volleys may leave at all.
  virtual bool CanEmit() const { return true; }
  // Starts one rocket toward a target of the kind's own.
  virtual void EmitOne() = 0;
  // A rocket toward the burst point and its burst, unless the cap is reached.
  Routine Fire(Vec3 explodePos);

  int mFireworkCount = 0;
  float mRandomEmissionInterval = 0;

 private:
  Ref<SceneObject> Spawn(const std::vector<std::shared_ptr<Template>>& prefabs);
};

// Bursts at random points of a sphere above the spawner, in world space.
class GameColorfulFireworkPlayer final : public ColorfulFireworkSpawner {
 public:
  Routine Emit(Vec3 pExplodePos);
  void Describe(Fields& fields) override;

  Vec3 fireworkExplodeCenterPos{0, 5, 0};
  float fireworkExplodeRadius = 1;

 protected:
  void EmitOne() override;
};

// Bursts at points that a camera sees inside a rectangle of the screen, at about the spawner's depth.
class ColorfulFireworkPlayer final : public ColorfulFireworkSpawner {
 public:
  ColorfulFireworkPlayer() { fireworkExplodeRadius = 10; }
  Routine Emit(Vec2 pScreenPos);
  void Describe(Fields& fields) override;

  float fireworkExplodeRadius;
  Ref<Camera> faceToCamera;
  // In screen fractions: x, y, width, height.
  Rect randomEmissionScreenArea{0, 0, 1, 1};

 protected:
  bool CanEmit() const override { return static_cast<bool>(faceToCamera); }
  void EmitOne() override;
};

}  // namespace glimmora
