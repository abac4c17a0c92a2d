#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace glimmora {

class Field;
struct Clip;

// The nodes, meshes and clips of a file "NAME.glb".
class Model final : public Asset {
 public:
  struct Node {
    std::string name;
    // An earlier node, or -1.
    int parent = -1;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
    // The nodes that the mesh is skinned to.
    std::vector<int> bones;
  };

  Model(std::vector<Node> nodes, std::vector<std::shared_ptr<Clip>> clips)
      : mNodes(std::move(nodes)), mClips(std::move(clips)) {}
  static std::shared_ptr<Model> Load(AssetSource& source, const std::string& name);

  const std::vector<Node>& Nodes() const { return mNodes; }
  const std::vector<std::shared_ptr<Clip>>& Clips() const { return mClips; }
  // Null when it has none.
  std::shared_ptr<const Mesh> FirstMesh() const;

  // Builds the nodes below `object`, and gives it an `Animation` with the clips when there are any.
  void BuildBelow(SceneObject& object) const;
  // One object with a `SkinnedMeshRenderer` for the first mesh, and no bones: the caller binds it to a skeleton of
  // its own. It is on its parent's layer. Null when the model has no mesh.
  Ref<SceneObject> InstantiateMesh(const Ref<Transform>& parent = nullptr) const;

 private:
  const Node* FirstMeshNode() const;

  std::vector<Node> mNodes;
  std::vector<std::shared_ptr<Clip>> mClips;
};

// Builds the model that a template's field names below the object.
void BuildNamedModel(SceneObject& object, const Field& name);

}  // namespace glimmora
