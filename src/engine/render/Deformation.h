#pragma once

#include <optional>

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

// One mesh's deformed copy, kept from one call to the next with its memory: what has not changed since the last call
// is not done again.
class PosedMesh {
 public:
  // A mesh with the positions, normals and bounds of the deformed mesh. For the same mesh as at the last call,
  // unless forgotten since.
  const Mesh& Update(const Mesh& mesh, const Deformation& deformation);
  void Forget() { mShown.reset(); }

 private:
  // What `mPosed` shows.
  std::optional<Deformation> mShown;
  // The resting positions morphed and moved by the offset, as `mShown` asks; empty when it moves none.
  std::vector<Vec3> mMoved;
  Mesh mPosed;
};

}  // namespace glimmora
