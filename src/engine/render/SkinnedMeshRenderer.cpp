/*
 * Poses the mesh: each matrix takes vertices from rest into their bone's space, out to the world,
 * then back into this object's space.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace glimmora {

void SkinnedMeshRenderer::BoneMatrices(std::vector<Mat4>& matrices) const {
  const std::vector<Mat4>& bindPoses = SharedMesh()->bindPoses;
  matrices.assign(bindPoses.size(), Mat4(1));
  const Mat4 fromWorld = Trans().WorldToLocal();
  for (size_t bone = 0; bone < std::min(mBones.size(), matrices.size()); ++bone) {
    if (mBones[bone]) matrices[bone] = fromWorld * mBones[bone]->LocalToWorld() * bindPoses[bone];
  }
}

}  // namespace glimmora
