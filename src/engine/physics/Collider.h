#pragma once

#include <limits>
#include <optional>

#include "engine/core/SceneObject.h"

namespace glimmora {

class Collider;
struct Mesh;

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();
inline constexpr LayerMask kDefaultRaycastLayers = ~MaskOf(kIgnoreRaycastLayer);

struct RayHit {
  Ref<Collider> collider;
  Vec3 point = kZero;
  float distance = 0;
  // Only a mesh has one.
  Vec2 textureCoord{0, 0};
};

// A shape that rays hit from outside. The enabled ones are in `Roster<Collider>`.
//
// A trigger also notices the colliders of objects with a `KinematicBody`. Both sides hear of it once a frame, also
// when one of them jumps, is hidden or is destroyed; the other collider is null in that last case.
class Collider : public Component {
 public:
  // Nothing while the collider is not active and enabled.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kUnlimited);

  virtual Bounds LocalBounds() const = 0;
  Bounds WorldBounds() const { return LocalBounds().Transformed(Trans().LocalToWorld()); }

  void Describe(Fields& fields) override;

  bool isTrigger = false;
  Event<Ref<Collider>> onTriggerEnter;
  Event<Ref<Collider>> onTriggerLeave;

 protected:
  // Where a ray in the object's own space hits, in multiples of `direction`.
  virtual std::optional<RayHit> Intersect(Vec3 origin, Vec3 direction) const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

// It may be flat.
class BoxCollider final : public Collider {
 public:
  Bounds LocalBounds() const override { return {center, glm::abs(size)}; }
  void Describe(Fields& fields) override;

  Vec3 center = kZero;
  Vec3 size = kOne;

 private:
  std::optional<RayHit> Intersect(Vec3 origin, Vec3 direction) const override;
};

// It stands upright, and its height includes both caps.
class CapsuleCollider final : public Collider {
 public:
  Bounds LocalBounds() const override { return {center, {2 * radius, std::max(height, 2 * radius), 2 * radius}}; }
  void Describe(Fields& fields) override;

  Vec3 center = kZero;
  float radius = 0.5f;
  float height = 2;

 private:
  std::optional<RayHit> Intersect(Vec3 origin, Vec3 direction) const override;
};

// The triangles of a mesh, unposed.
class MeshCollider final : public Collider {
 public:
  Bounds LocalBounds() const override;

  std::shared_ptr<const Mesh> mesh;

 private:
  std::optional<RayHit> Intersect(Vec3 origin, Vec3 direction) const override;
};

// The nearest hit on any collider of those layers.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = kDefaultRaycastLayers);
// One hit for each collider on the way, the nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                               LayerMask layers = kDefaultRaycastLayers);

}  // namespace glimmora
