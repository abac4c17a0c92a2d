/*
 * Reads one mesh of a glTF file into a `Mesh` in the game's space. Positions come first, because
 * the length of every other vertex array and the range of the triangle indices are checked against
 * them. Skin and morphs are then added to the same `Mesh`. Mirroring X touches each part in its
 * own way: positions, normals and morph offsets change sign, triangles change their winding, and
 * bind poses are mirrored on both sides. Data that does not fit together is refused through
 * `file.Require`.
 */
#include "engine/render/GltfMesh.h"

#include <algorithm>

#include "engine/render/GltfFile.h"

namespace glimmora {
namespace {

using Attributes = std::map<std::string, int>;

// Empty when the mesh lacks the attribute.
template <class T>
std::vector<T> PerVertex(const GltfFile& file, const Attributes& attributes, const char* name, const Mesh& mesh) {
  const auto accessor = attributes.find(name);
  if (accessor == attributes.end()) return {};
  auto values = file.Read<T>(accessor->second);
  // The positions must have been read by now, since they set the expected length.
  file.Require(values.size() == mesh.positions.size(), "has a mesh whose arrays differ in length");
  return values;
}

void ReadVertices(const GltfFile& file, const Attributes& attributes, Mesh& mesh) {
  file.Require(attributes.contains("POSITION"), "has a mesh without positions");
  mesh.positions = file.Read<Vec3>(attributes.at("POSITION"));
  mesh.normals = PerVertex<Vec3>(file, attributes, "NORMAL", mesh);
  mesh.uvs = PerVertex<Vec2>(file, attributes, "TEXCOORD_0", mesh);
  for (Vec3& position : mesh.positions) position *= kGltfMirror;
  for (Vec3& normal : mesh.normals) normal *= kGltfMirror;
  // glTF counts V from the top of the picture, whereas row 0 of an `Image` is the bottom: 0.25
  // becomes 0.75.
  for (Vec2& uv : mesh.uvs) uv.y = 1 - uv.y;
  for (const Vec4& color : PerVertex<Vec4>(file, attributes, "COLOR_0", mesh)) {
    mesh.colors.push_back(ToColor32(Color::From(color)));
  }
  // Comes after the mirroring, or the box would lie on the wrong side of X.
  mesh.RecalculateBounds();
}

void ReadTriangles(const GltfFile& file, int accessor, Mesh& mesh) {
  for (const float index : file.Read<float>(accessor)) {
    // Tested while still a float, because casting one that is out of range is undefined. With 3
    // vertices, index 2 passes and 3 is refused.
    file.Require(index >= 0 && index < static_cast<float>(mesh.VertexCount()), "has a triangle without its vertices");
    mesh.indices.push_back(static_cast<std::uint32_t>(index));
  }
  file.Require(mesh.indices.size() % 3 == 0, "has an unfinished triangle");
  // Mirroring has turned every triangle inside out.
  for (size_t first = 0; first < mesh.indices.size(); first += 3)
    std::swap(mesh.indices[first], mesh.indices[first + 2]);
}

// Sorts slot numbers instead of the values, so each joint stays with its weight, then divides by
// the total. Joints 5, 7, 0, 0 with weights 1, 3, 0, 0 become bones 7, 5, 0, 0 with weights 0.75,
// 0.25, 0, 0.
BoneWeights HeaviestFirst(const GltfFile& file, Vec4 joints, Vec4 weights, size_t boneCount) {
  std::array order{0, 1, 2, 3};
  std::ranges::sort(order, std::greater(), [&](int slot) { return weights[slot]; });
  const float total = weights.x + weights.y + weights.z + weights.w;
  BoneWeights sorted;
  for (size_t rank = 0; rank < order.size(); ++rank) {
    const float joint = joints[order[rank]];
    const float weight = weights[order[rank]];
    // Holds for slots of weight 0 too, so every stored bone has a bind pose. A total of 0 is
    // refused before it divides.
    file.Require(joint >= 0 && joint < static_cast<float>(boneCount) && weight >= 0 && total > 0,
                 "has a vertex that follows no bone");
    sorted.bones[rank] = static_cast<std::uint16_t>(static_cast<size_t>(joint));
    sorted.weights[rank] = weight / total;
  }
  return sorted;
}

void ReadSkin(const GltfFile& file, const Attributes& attributes, const tinygltf::Skin& skin, Mesh& mesh) {
  const Mat4 mirror = Compose(kZero, kNoRotation, kGltfMirror);
  // The mirror is its own inverse: a point in the game's space is turned back into glTF's, posed
  // there, and mirrored again.
  for (const Mat4& pose : file.Read<Mat4>(skin.inverseBindMatrices)) mesh.bindPoses.push_back(mirror * pose * mirror);
  const auto joints = PerVertex<Vec4>(file, attributes, "JOINTS_0", mesh);
  const auto weights = PerVertex<Vec4>(file, attributes, "WEIGHTS_0", mesh);
  // Joints index the bind poses, so there must be one pose for each joint of the skin.
  file.Require(mesh.bindPoses.size() == skin.joints.size() && !joints.empty() && !weights.empty(),
               "has an incomplete skin");
  for (size_t vertex = 0; vertex < joints.size(); ++vertex) {
    mesh.skin.push_back(HeaviestFirst(file, joints[vertex], weights[vertex], mesh.bindPoses.size()));
  }
}

void ReadMorphs(const GltfFile& file, const tinygltf::Mesh& source, Mesh& mesh) {
  for (const Attributes& attributes : source.primitives.front().targets) {
    const size_t channel = mesh.morphs.size();
    // Added even when the target moves nothing, so that channel numbers stay those of the file.
    MorphTarget& target = mesh.morphs.emplace_back();
    target.name = MorphName(source.extras, channel);
    if (channel < source.weights.size()) target.restingWeight = static_cast<float>(source.weights[channel]);
    const auto offsets = PerVertex<Vec3>(file, attributes, "POSITION", mesh);
    for (std::uint32_t vertex = 0; vertex < offsets.size(); ++vertex) {
      // A morph target's positions are offsets from the mesh's own, so a zero means that the
      // vertex stays put and needs no entry.
      if (offsets[vertex] != kZero) target.moves.push_back({vertex, offsets[vertex] * kGltfMirror});
    }
  }
}

}  // namespace

// Names are optional extras, so a missing list, a short one or an entry that is no text gives an
// empty name and not a failure.
std::string MorphName(const tinygltf::Value& extras, size_t channel) {
  if (!extras.Has("targetNames")) return {};
  const tinygltf::Value& names = extras.Get("targetNames");
  if (!names.IsArray() || channel >= names.ArrayLen()) return {};
  const tinygltf::Value& name = names.Get(static_cast<int>(channel));
  return name.IsString() ? name.Get<std::string>() : std::string();
}

Mesh ReadGltfMesh(const GltfFile& file, int mesh, int skin) {
  const tinygltf::Mesh& source = file.At(file.Tables().meshes, mesh);
  // The count is tested first, so `front()` is never called on an empty list, here or in
  // `ReadMorphs`.
  file.Require(source.primitives.size() == 1 && source.primitives.front().mode == TINYGLTF_MODE_TRIANGLES,
               "has a mesh that is not one list of triangles");
  const tinygltf::Primitive& primitive = source.primitives.front();
  Mesh result;
  ReadVertices(file, primitive.attributes, result);
  ReadTriangles(file, primitive.indices, result);
  if (skin >= 0) ReadSkin(file, primitive.attributes, file.At(file.Tables().skins, skin), result);
  ReadMorphs(file, source, result);
  return result;
}

}  // namespace glimmora
