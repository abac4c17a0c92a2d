#pragma once

#include "engine/render/Mesh.h"

namespace glimmora {

// How a mesh is moved out of its resting shape, in this order.
struct Deformation {
  // Channels beyond the list's end do not move.
  std::vector<float> morphWeights;
  Vec3 offset = kZero;
  // One matrix for each of the mesh's bones, or none.
  std::vector<Mat4> bones;

  bool IsNone() const;
  bool operator==(const Deformation&) const = default;
};

// Gives `posed` the positions, normals and bounds of the deformed mesh.
void Deform(const Mesh& mesh, const Deformation& deformation, Mesh& posed);

}  // namespace glimmora
