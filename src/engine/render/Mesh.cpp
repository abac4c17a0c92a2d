/*
 * Empties, extends and measures a mesh's arrays. `AddQuad` leaves the bounds alone, so call
 * `RecalculateBounds` after the last change if they are needed.
 */
#include "engine/render/Mesh.h"

namespace glimmora {

void Mesh::Clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  indices.clear();
  skin.clear();
  bindPoses.clear();
  morphs.clear();
  bounds = {};
}

void Mesh::AddQuad(Rect area, Rect uv, Color32 color) {
  // Indices count from the vertices already there: a second quad starts at 4 and adds 4, 5, 6 and
  // 4, 6, 7.
  const auto first = static_cast<std::uint32_t>(positions.size());
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    positions.emplace_back(area.x + corner.x * area.width, area.y + corner.y * area.height, 0);
    uvs.emplace_back(uv.x + corner.x * uv.width, uv.y + corner.y * uv.height);
    colors.push_back(color);
  }
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::RecalculateBounds() {
  // Starting at a real position keeps the origin out of the box of a mesh that lies far from it.
  Vec3 min = positions.empty() ? kZero : positions.front();
  Vec3 max = min;
  for (const Vec3& position : positions) {
    min = {std::min(min.x, position.x), std::min(min.y, position.y), std::min(min.z, position.z)};
    max = {std::max(max.x, position.x), std::max(max.y, position.y), std::max(max.z, position.z)};
  }
  bounds = Bounds::Between(min, max);
}

}  // namespace glimmora
