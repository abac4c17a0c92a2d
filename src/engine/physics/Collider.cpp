/*
 * Casts rays against boxes, capsules and triangle meshes. The free Raycast takes the first hit of
 * RaycastAll, which goes through the roster and calls Collider::Raycast on those in the wanted
 * layers. That takes the ray into the object's own space, lets the shape's Intersect find the
 * distance, and fills in the collider and the world point. A ray that starts inside a box or a
 * capsule does not hit it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Roster.h"
#include "engine/render/Mesh.h"

namespace glimmora {
namespace {

// Where a ray enters the ball of that radius around zero; negative when it does not.
float EnterBall(Vec3 origin, Vec3 direction, float radius) {
  const float speedSquared = glm::dot(direction, direction);
  if (speedSquared == 0) return -1;
  // From z = -5 with direction (0, 0, 2) and radius 1, the closest point is at 2.5, half the chord
  // takes 0.5, and the ray enters at 2, where z is -1.
  const float closest = -glm::dot(origin, direction) / speedSquared;
  const Vec3 miss = origin + direction * closest;
  const float depthSquared = radius * radius - glm::dot(miss, miss);
  return depthSquared < 0 ? -1 : closest - std::sqrt(depthSquared / speedSquared);
}

// The weights of the second and third corner where a ray enters a triangle's front, and the ray's distance.
std::optional<Vec3> EnterTriangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
  constexpr float kSeam = 0.0001f;  // No ray slips between two neighbours.
  const Vec3 normal = glm::cross(b - a, c - a);
  const float facing = -glm::dot(direction, normal);
  // Refuses back faces, rays along the plane and triangles without area; written this way round,
  // the test refuses NaN too.
  if (!(facing > 0)) return std::nullopt;
  const Vec3 sweep = glm::cross(origin - a, direction);
  // For corners (0, 0, 0), (1, 0, 0), (0, 1, 0) and a ray from (0.25, 0.5, 3) along -z, facing is
  // 1 and hit is (0.25, 0.5, 3).
  const Vec3 hit = Vec3(glm::dot(c - a, sweep), -glm::dot(b - a, sweep), glm::dot(origin - a, normal)) / facing;
  const bool inside = hit.x >= -kSeam && hit.y >= -kSeam && hit.x + hit.y <= 1 + kSeam && hit.z >= 0;
  return inside ? std::optional(hit) : std::nullopt;
}

}  // namespace

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  if (!IsActiveAndEnabled()) return std::nullopt;
  const Mat4 toLocal = Trans().WorldToLocal();
  const Vec3 origin = ApplyToPoint(toLocal, ray.origin);
  // Not normalised, so a distance counted in this direction is also right for the world ray and
  // for maxDistance.
  const Vec3 direction = ApplyToVector(toLocal, ray.direction);
  // An object that is scaled to nothing has no space of its own.
  if (!std::isfinite(glm::dot(origin, direction))) return std::nullopt;
  auto hit = Intersect(origin, direction);
  if (!hit || hit->distance > maxDistance) return std::nullopt;
  hit->collider = this;
  hit->point = ray.At(hit->distance);
  return hit;
}

void Collider::Describe(Fields& fields) { fields.Add("isTrigger", isTrigger); }

void Collider::OnEnable() { Roster<Collider>::Join(this); }

void Collider::OnDisable() { Roster<Collider>::Leave(this); }

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("center", center);
  fields.Add("size", size);
}

std::optional<RayHit> BoxCollider::Intersect(Vec3 origin, Vec3 direction) const {
  const Vec3 min = LocalBounds().Min() - origin;
  const Vec3 max = LocalBounds().Max() - origin;
  float enter = -kUnlimited;
  float leave = kUnlimited;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray along two faces never crosses them, so it has to start between them; for a flat box
    // the division could even be 0 / 0.
    if (direction[axis] != 0) {
      // Faces at 1 and 3 with a direction of 2 give 0.5 and 1.5. The ray is in the box from the
      // latest entry to the earliest exit.
      enter = std::max(enter, std::min(min[axis] / direction[axis], max[axis] / direction[axis]));
      leave = std::min(leave, std::max(min[axis] / direction[axis], max[axis] / direction[axis]));
    } else if (min[axis] > 0 || max[axis] < 0) {
      return std::nullopt;
    }
  }
  return enter >= 0 && enter <= leave ? std::optional(RayHit{.distance = enter}) : std::nullopt;
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Add("center", center);
  fields.Add("radius", radius);
  fields.Add("height", height);
}

std::optional<RayHit> CapsuleCollider::Intersect(Vec3 origin, Vec3 direction) const {
  origin -= center;
  // From the centre to the middle of a cap: 0.5 for height 2 and radius 0.5. A height below both
  // caps gives 0, which leaves a ball.
  const float halfAxis = std::max(height / 2 - radius, 0.f);
  // Without this, a ray that starts in the shaft could hit a cap from within.
  if (glm::distance(origin, kUp * std::clamp(origin.y, -halfAxis, halfAxis)) < radius) return std::nullopt;

  const Vec3 level(1, 0, 1);
  float nearest = EnterBall(origin * level, direction * level, radius);
  // The side was tested as an endless cylinder, so a hit beyond the straight part does not count.
  // A vertical ray gets -1 there and is left to the caps.
  if (nearest < 0 || std::abs(origin.y + direction.y * nearest) > halfAxis) nearest = kUnlimited;
  for (const float cap : {-halfAxis, halfAxis}) {
    if (const float enter = EnterBall(origin - kUp * cap, direction, radius); enter >= 0)
      nearest = std::min(nearest, enter);
  }
  return nearest < kUnlimited ? std::optional(RayHit{.distance = nearest}) : std::nullopt;
}

Bounds MeshCollider::LocalBounds() const { return mesh ? mesh->bounds : Bounds(); }

std::optional<RayHit> MeshCollider::Intersect(Vec3 origin, Vec3 direction) const {
  std::optional<RayHit> nearest;
  for (size_t i = 0; mesh && i + 2 < mesh->indices.size(); i += 3) {
    const auto a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
    const auto hit = EnterTriangle(origin, direction, mesh->positions[a], mesh->positions[b], mesh->positions[c]);
    if (!hit || (nearest && nearest->distance <= hit->z)) continue;
    nearest = RayHit{.distance = hit->z};
    if (const auto& uvs = mesh->uvs; !uvs.empty()) {
      nearest->textureCoord = uvs[a] + (uvs[b] - uvs[a]) * hit->x + (uvs[c] - uvs[a]) * hit->y;
    }
  }
  return nearest;
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  const auto hits = RaycastAll(ray, maxDistance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
  std::vector<RayHit> hits;
  for (Collider* collider : Roster<Collider>::Members()) {
    if (!collider->Object().IsOn(layers)) continue;
    if (auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(*std::move(hit));
  }
  // Colliders at the same distance keep their roster order.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

}  // namespace glimmora
