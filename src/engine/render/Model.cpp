/*
 * Turns the node list of a loaded .glb file into scene objects. Building runs in two passes: the
 * first makes an object for each node under its parent, the second adds renderers, whose bones may
 * be objects anywhere in the list. Clips go to the object that the model is built below. The first
 * mesh can also be made alone, without the rest of the tree.
 */
#include "engine/render/Model.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/assets/Field.h"
#include "engine/render/GltfImport.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MorphChannels.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace glimmora {
namespace {

Ref<SceneObject> CreateObject(const Model::Node& node, const Ref<Transform>& parent) {
  auto object = SceneObject::Create(node.name, parent);
  // Without a parent the object keeps the layer it was created with.
  if (parent) object->SetLayer(parent->Object().Layer());
  object->Trans().SetLocalPosition(node.position);
  object->Trans().SetLocalRotation(node.rotation);
  object->Trans().SetLocalScale(node.scale);
  return object;
}

template <class Kind>
Ref<Kind> AddRenderer(const Model::Node& node, SceneObject& object) {
  // The node must have a mesh, as its morphs are read below.
  auto renderer = object.AddComponent<Kind>();
  renderer->SetSharedMesh(node.mesh);
  renderer->SetSharedMaterial(node.material);
  if (!node.mesh->morphs.empty()) object.AddComponent<MorphChannels>(node.mesh);
  return renderer;
}

}  // namespace

std::shared_ptr<Model> Model::Load(AssetSource& source, const std::string& name) {
  const std::string file = name + ".glb";
  const auto bytes = source.ReadFile(file);
  return bytes ? ImportGltf(source, file, *bytes) : nullptr;
}

std::shared_ptr<const Mesh> Model::FirstMesh() const {
  const Node* node = FirstMeshNode();
  return node ? node->mesh : nullptr;
}

void Model::BuildBelow(SceneObject& object) const {
  std::vector<Ref<Transform>> built;
  for (const Node& node : mNodes) {
    // A parent stands earlier in the list, so its transform is already in `built`; at -1 the node
    // hangs directly on `object`.
    built.emplace_back(CreateObject(node, node.parent < 0 ? object.Trans() : *built[node.parent])->Trans());
  }
  for (size_t place = 0; place < mNodes.size(); ++place) {
    const Node& node = mNodes[place];
    // Bones are indices into the node list and may name a later node, hence the second pass. A
    // node with bones must have a mesh too.
    if (!node.bones.empty()) {
      std::vector<Ref<Transform>> bones;
      for (const int bone : node.bones) bones.push_back(built[bone]);
      AddRenderer<SkinnedMeshRenderer>(node, built[place]->Object())->SetBones(std::move(bones));
    } else if (node.mesh) {
      AddRenderer<MeshRenderer>(node, built[place]->Object());
    }
  }
  for (const auto& clip : mClips) object.GetOrAddComponent<Animation>()->AddClip(clip);
}

Ref<SceneObject> Model::InstantiateMesh(const Ref<Transform>& parent) const {
  const Node* node = FirstMeshNode();
  if (!node) return nullptr;
  // The node's own position, rotation and scale are kept, but those of its parent nodes are not
  // applied.
  auto object = CreateObject(*node, parent);
  AddRenderer<SkinnedMeshRenderer>(*node, *object);
  return object;
}

const Model::Node* Model::FirstMeshNode() const {
  const auto found = std::ranges::find_if(mNodes, [](const Node& node) { return node.mesh != nullptr; });
  return found == mNodes.end() ? nullptr : &*found;
}

void BuildNamedModel(SceneObject& object, const Field& name) {
  const auto model = name.As<std::shared_ptr<Model>>();
  if (!model) name.Fail("names no model");
  model->BuildBelow(object);
}

}  // namespace glimmora
