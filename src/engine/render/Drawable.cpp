/*
 * Tests boxes against a camera's view, collects the calls that have something to draw, and sorts
 * them. Enabled drawables are kept in a roster.
 */
#include "engine/render/Drawable.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <tuple>

#include "engine/core/Roster.h"
#include "engine/render/Camera.h"

namespace glimmora {

bool DrawList::Sees(const Bounds& box) const {
  const Mat4 rows = glm::transpose(mWorldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    // A visible point has -w <= x <= w, so w + x and w - x are not negative; the same goes for y
    // and z.
    for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      // The box's extent along the plane's normal. A center at -3 with a reach of 2 gets only to
      // -1, so the box is outside.
      const float reach = glm::dot(glm::abs(Vec3(plane)), box.size / 2.f);
      if (glm::dot(plane, Vec4(box.center, 1)) + reach < 0) return false;
    }
  }
  return true;
}

void DrawList::Add(const DrawCall& call) {
  if (call.mesh && !call.mesh->indices.empty() && call.material && call.material->GetShader()) mCalls.push_back(call);
}

std::vector<DrawCall> DrawList::Sorted() const {
  const Vec3 forward = mCamera->Trans().Forward();
  std::vector<std::tuple<int, int, float, size_t>> keys;
  for (const DrawCall& call : mCalls) {
    const int queue = call.material->Queue();
    const float distance = glm::dot(call.center, forward);
    // What is opaque goes near to far, so that hidden pixels are never shaded.
    const float place = queue >= kTransparentQueue ? -distance : distance;
    // NaN has no place in an ordering, so it counts as 0. The index comes last and settles ties by
    // submission.
    keys.emplace_back(queue, call.order, std::isnan(place) ? 0 : place, keys.size());
  }
  std::ranges::sort(keys);
  std::vector<DrawCall> sorted;
  sorted.reserve(keys.size());
  for (const auto& key : keys) sorted.push_back(mCalls[std::get<size_t>(key)]);
  return sorted;
}

void Drawable::OnEnable() { Roster<Drawable>::Join(this); }

void Drawable::OnDisable() { Roster<Drawable>::Leave(this); }

}  // namespace glimmora
