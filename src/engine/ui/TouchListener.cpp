/*
 * Turns a screen point into a point on a transform's plane by casting a camera ray.
 */
#include "engine/ui/TouchListener.h"

namespace glimmora {

Vec2 UiTouch::In(const Transform& space, Vec2 screenPoint) const {
  if (!camera) return Vec2(space.InverseTransformPoint(Vec3(screenPoint, 0)));
  const Ray ray = camera->ScreenRay(screenPoint);
  const Vec3 normal = space.Forward();
  const float facing = glm::dot(ray.direction, normal);
  // A ray parallel to the plane has no crossing; distance 0 then avoids the division.
  const float distance = facing == 0 ? 0 : glm::dot(space.Position() - ray.origin, normal) / facing;
  return Vec2(space.InverseTransformPoint(ray.At(distance)));
}

}  // namespace glimmora
