#pragma once

#include "engine/render/Renderer.h"

namespace glimmora {

// Draws a mesh that follows bones.
class SkinnedMeshRenderer final : public Renderer {
 public:
  const std::vector<Ref<Transform>>& Bones() const { return mBones; }
  // In the mesh's bone order. What hangs on a bone that is null or beyond the list's end stays at rest.
  void SetBones(std::vector<Ref<Transform>> bones) { mBones = std::move(bones); }

 private:
  void BoneMatrices(std::vector<Mat4>& matrices) const override;

  std::vector<Ref<Transform>> mBones;
};

}  // namespace glimmora
