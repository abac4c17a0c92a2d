#pragma once

#include "engine/render/Deformation.h"
#include "engine/render/Drawable.h"

namespace glimmora {

// Draws one mesh with one material.
class Renderer : public Drawable {
 public:
  void Describe(Fields& fields) override;

  const std::shared_ptr<const Mesh>& SharedMesh() const { return mMesh; }
  void SetSharedMesh(std::shared_ptr<const Mesh> mesh);

  // The material that it draws with, which others may use too.
  const std::shared_ptr<Material>& SharedMaterial() const { return mMaterial; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // A material that is this renderer's alone: the first call replaces the shared one by a copy. Null without one.
  const std::shared_ptr<Material>& OwnMaterial();
  // Takes a material that needs no copying.
  void SetOwnMaterial(std::shared_ptr<Material> material);

  // Within a queue, lower orders are drawn first.

  // The mesh as it is shown, morphed and posed, in this object's space, as a rigid mesh: it has no bones or morph
  // channels. `baked` keeps its memory from one call to the next.
  void BakeMesh(Mesh& baked);
  // A box in the world around what is shown.
  Bounds WorldBounds();

  void Submit(DrawList& list) override;

 protected:
  // For each of the mesh's bones, from the mesh's space into this object's; empty for a rigid mesh. `matrices` keeps
  // its memory from one call to the next.
  virtual void BoneMatrices(std::vector<Mat4>& matrices) const { matrices.clear(); }

 private:
  const Mesh& Posed();
  Material& MaterialToChange();
  void SetColor(Color color) { MaterialToChange().SetMainColor(color); }
  void SetTexture(std::shared_ptr<Texture> texture) { MaterialToChange().SetMainTexture(std::move(texture)); }

  std::shared_ptr<const Mesh> mMesh;
  std::shared_ptr<Material> mMaterial;
  bool mOwnsMaterial = false;
  int mSortOrder = 0;
  // What is asked of the mesh in this frame, kept for its memory.
  Deformation mWanted;
  PosedMesh mPosed;
};

}  // namespace glimmora
