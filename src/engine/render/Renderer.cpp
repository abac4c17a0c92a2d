/*
 * Holds a mesh and a material and submits them as one draw call. Before drawing, measuring or
 * baking, `Posed` gathers bone matrices, an offset and morph weights; it gives back the shared
 * mesh itself when none of them is wanted, else a posed copy. A shared material is copied on the
 * first request to change it, so its other users do not see the change.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/MorphChannels.h"

namespace glimmora {
namespace {

constexpr std::string_view kOffsetProperty = "_PosOffset";

}  // namespace

void Renderer::Describe(Fields& fields) {
  fields.Add("material", this, &Renderer::SetSharedMaterial);
  fields.Add("texture", this, &Renderer::SetTexture);
  fields.Add("color", this, &Renderer::SetColor);
  fields.Add("sortOrder", mSortOrder);
}

void Renderer::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
  mMesh = std::move(mesh);
  mPosed.Forget();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  mMaterial = std::move(material);
  mOwnsMaterial = false;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
  if (mMaterial && !mOwnsMaterial) SetOwnMaterial(mMaterial->Copy());
  return mMaterial;
}

void Renderer::SetOwnMaterial(std::shared_ptr<Material> material) {
  mMaterial = std::move(material);
  mOwnsMaterial = true;
}

void Renderer::BakeMesh(Mesh& baked) {
  baked.Clear();
  if (!mMesh) return;
  const Mesh& posed = Posed();
  baked.positions = posed.positions;
  baked.normals = posed.normals;
  baked.bounds = posed.bounds;
  baked.uvs = mMesh->uvs;
  baked.colors = mMesh->colors;
  baked.indices = mMesh->indices;
}

Bounds Renderer::WorldBounds() { return (mMesh ? Posed().bounds : Bounds()).Transformed(Trans().LocalToWorld()); }

void Renderer::Submit(DrawList& list) {
  if (!mMesh || !mMaterial) return;
  const Mesh& posed = Posed();
  const Mat4& toWorld = Trans().LocalToWorld();
  const Bounds bounds = posed.bounds.Transformed(toWorld);
  if (!list.Sees(bounds)) return;
  // `posed` points at the shared mesh or at this renderer's own copy, so the list must be drawn
  // before either changes.
  list.Add({.mesh = mMesh.get(),
            .material = mMaterial.get(),
            .toWorld = toWorld,
            .posed = &posed,
            .order = mSortOrder,
            .center = bounds.center});
}

// Needs a mesh: the callers check `mMesh` first.
const Mesh& Renderer::Posed() {
  BoneMatrices(mWanted.bones);
  mWanted.offset = mMaterial ? Vec3(mMaterial->GetVector(kOffsetProperty)) : kZero;
  mWanted.morphWeights.clear();
  // The component is looked up only for a mesh with morphs; without it the weights stay empty.
  if (const auto channels = mMesh->morphs.empty() ? nullptr : GetComponent<MorphChannels>()) {
    mWanted.morphWeights = channels->Weights();
  }
  return mWanted.IsNone() ? *mMesh : mPosed.Update(*mMesh, mWanted);
}

Material& Renderer::MaterialToChange() {
  // A colour or texture can thus be set before there is a material. A later `SetSharedMaterial`
  // drops this one with its changes.
  if (!mMaterial) SetOwnMaterial(Material::WithShader("Unlit/Transparent"));
  return *OwnMaterial();
}

}  // namespace glimmora
