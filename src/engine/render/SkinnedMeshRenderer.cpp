#include "engine/render/SkinnedMeshRenderer.h"

namespace glimmora {

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
  const std::vector<Mat4>& bindPoses = SharedMesh()->bindPoses;
  std::vector<Mat4> matrices(bindPoses.size(), Mat4(1));
  const Mat4 fromWorld = Trans().WorldToLocal();
  for (size_t bone = 0; bone < std::min(mBones.size(), matrices.size()); ++bone) {
    if (mBones[bone]) matrices[bone] = fromWorld * mBones[bone]->LocalToWorld() * bindPoses[bone];
  }
  return matrices;
}

}  // namespace glimmora
