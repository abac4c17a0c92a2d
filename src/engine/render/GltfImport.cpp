/*
 * Turns a parsed glTF file into a `Model` with its nodes, meshes, materials and clips. `Importer`
 * walks the scene from its roots and lists each node after its parent; `mPlaces` leads from the
 * file's node numbers to that list. Meshes, bones and tracks find their nodes through it, so they
 * are read after the walk. Positions and rotations are mirrored on the way, in the resting pose
 * and in the tracks alike.
 */
#include "engine/render/GltfImport.h"

#include <algorithm>

#include "engine/animation/Clip.h"
#include "engine/assets/Field.h"
#include "engine/render/GltfFile.h"
#include "engine/render/GltfMesh.h"

namespace glimmora {
namespace {

// Bounds the recursion of `AddNode`, and with it that of `PathOf`, which climbs the same tree.
constexpr int kDeepestNode = 100;
constexpr int kNotInScene = -1;
// Mirroring space along x keeps a rotation's x and w and reverses its y and z. A quarter turn
// about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707), the same turn the other way.
constexpr Vec4 kQuaternionMirror{1, -1, -1, 1};

class Importer {
 public:
  Importer(AssetSource& source, const GltfFile& file)
      : mSource(source), mFile(file), mTables(file.Tables()), mPlaces(mTables.nodes.size(), kNotInScene) {}

  // Materials come first because `AddMesh` looks them up. The nodes are moved out at the end,
  // after the clips have built their paths from them, so an importer serves for one call.
  std::shared_ptr<Model> Import() {
    for (const tinygltf::Material& material : mTables.materials) {
      mMaterials.push_back(Material::From(Extras("material " + material.name, material.extras_json_string).Root()));
    }
    // A file that names no default scene has -1 there, and its first scene is taken.
    for (const int root : mFile.At(mTables.scenes, std::max(mTables.defaultScene, 0)).nodes) AddNode(root, -1, 0);
    // A second pass, because a skin may name joints that the walk reaches after the mesh's own
    // node. The list no longer grows here, so the reference given to `AddMesh` stays valid.
    for (size_t index = 0; index < mPlaces.size(); ++index) {
      if (mPlaces[index] != kNotInScene && mTables.nodes[index].mesh >= 0) {
        AddMesh(mTables.nodes[index], mNodes[mPlaces[index]]);
      }
    }
    std::vector<std::shared_ptr<Clip>> clips;
    for (const tinygltf::Animation& animation : mTables.animations) clips.push_back(ReadClip(animation));
    return std::make_shared<Model>(std::move(mNodes), std::move(clips));
  }

 private:
  Document Extras(const std::string& owner, const std::string& json) const {
    // An item without extras is read as an empty object.
    return {mFile.Name() + ", " + owner, json.empty() ? "{}" : json, &mSource};
  }

  template <class Vector>
  Vector VectorOf(const std::vector<double>& numbers, Vector value) const {
    mFile.Require(numbers.empty() || std::ssize(numbers) == Vector::length(), "has a node with an unsound place");
    for (int i = 0; i < std::ssize(numbers); ++i) {
      // Also refuses NaN, for which the comparison is false, and keeps the cast within the range
      // of a float.
      mFile.Require(std::abs(numbers[i]) <= std::numeric_limits<float>::max(), "has a node with an unsound place");
      value[i] = static_cast<float>(numbers[i]);
    }
    return value;
  }

  void AddNode(int index, int parent, int depth) {
    const tinygltf::Node& source = mFile.At(mTables.nodes, index);
    // A node that already has a place was reached twice, through a loop or a second parent.
    mFile.Require(mPlaces[index] == kNotInScene && depth < kDeepestNode, "has nodes that form no tree");
    mFile.Require(source.matrix.empty(), "has a node that is placed by a matrix");
    mPlaces[index] = static_cast<int>(mNodes.size());
    // glTF stores a rotation as x, y, z, w, while the quaternion's constructor below takes w
    // first.
    const Vec4 turn = VectorOf(source.rotation, Vec4(0, 0, 0, 1)) * kQuaternionMirror;
    mNodes.push_back({.name = source.name,
                      .parent = parent,
                      .position = VectorOf(source.translation, kZero) * kGltfMirror,
                      .rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)),
                      .scale = VectorOf(source.scale, kOne)});
    // The node's place was set before this, so the children can name it as their parent and a loop
    // back to it is noticed.
    for (const int child : source.children) AddNode(child, mPlaces[index], depth + 1);
  }

  int PlaceOf(int index) const {
    const int place = mFile.At(mPlaces, index);
    mFile.Require(place != kNotInScene, "uses a node that is not in its scene");
    return place;
  }

  // Joins the names from the root down, as in "Body/Arm/Hand".
  std::string PathOf(int place) const {
    const Model::Node& node = mNodes[place];
    return node.parent < 0 ? node.name : PathOf(node.parent) + "/" + node.name;
  }

  void AddMesh(const tinygltf::Node& source, Model::Node& node) {
    // Nodes with the same mesh and skin share one copy. The same mesh under another skin is read
    // again.
    auto& mesh = mMeshes[{source.mesh, source.skin}];
    if (!mesh) mesh = std::make_shared<Mesh>(ReadGltfMesh(mFile, source.mesh, source.skin));
    node.mesh = mesh;
    // The first primitive's material serves for the whole mesh; a negative number means that it
    // has none.
    const int material = mTables.meshes[source.mesh].primitives.front().material;
    if (material >= 0) node.material = mFile.At(mMaterials, material);
    if (source.skin < 0) return;
    // Kept in the order of the skin's joints, since glTF vertices refer to their bones by position
    // in that list.
    for (const int joint : mTables.skins[source.skin].joints) node.bones.push_back(PlaceOf(joint));
  }

  std::shared_ptr<Clip> ReadClip(const tinygltf::Animation& animation) const {
    auto clip = std::make_shared<Clip>();
    clip->SetName(animation.name);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      const tinygltf::AnimationSampler& sampler = mFile.At(animation.samplers, channel.sampler);
      if (channel.target_path == "weights") {
        AddMorphTracks(channel, sampler, clip->tracks);
      } else {
        clip->tracks.push_back(ReadTrack(channel, sampler));
      }
    }
    clip->Complete(Extras("clip " + animation.name, animation.extras_json_string).Root());
    return clip;
  }

  // A weight track keys every channel of the node's mesh at once; only the channels that move become tracks.
  void AddMorphTracks(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler,
                      std::vector<Track>& tracks) const {
    const tinygltf::Node& node = mFile.At(mTables.nodes, channel.target_node);
    const tinygltf::Mesh& mesh = mFile.At(mTables.meshes, node.mesh);
    const size_t channels = mesh.primitives.empty() ? 0 : mesh.primitives.front().targets.size();
    const auto times = mFile.Read<float>(sampler.input);
    const auto weights = mFile.Read<float>(sampler.output);
    CheckKeys(sampler, times);
    mFile.Require(channels > 0 && weights.size() == times.size() * channels, "has a track with unsound keys");
    for (size_t target = 0; target < channels; ++target) {
      Track track{.kind = Track::Kind::Morph, .name = MorphName(mesh.extras, target), .times = times};
      // The weights lie key by key. With 3 channels and 2 keys, channel 1 takes weights 1 and 4.
      for (size_t key = 0; key < times.size(); ++key)
        track.values.emplace_back(weights[key * channels + target], 0, 0, 0);
      // Finds two neighbouring keys that differ. A channel with one key, or with equal keys
      // throughout, gets no track.
      const bool moves = std::ranges::adjacent_find(track.values, std::not_equal_to()) != track.values.end();
      if (moves && !track.name.empty()) tracks.push_back(std::move(track));
    }
  }

  void CheckKeys(const tinygltf::AnimationSampler& sampler, const std::vector<float>& times) const {
    // Searches for a time that is not later than the one before it, so 0, 0.5, 0.5 is refused.
    const bool rising = std::ranges::adjacent_find(times, std::greater_equal()) == times.end();
    mFile.Require(sampler.interpolation == "LINEAR" && rising, "has a track with unsound keys");
  }

  Track ReadTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const {
    Track track{.path = PathOf(PlaceOf(channel.target_node)), .times = mFile.Read<float>(sampler.input)};
    if (channel.target_path == "rotation") {
      track.kind = Track::Kind::Rotation;
      track.values = mFile.Read<Vec4>(sampler.output);
      for (Vec4& key : track.values) key *= kQuaternionMirror;
    } else {
      const bool moves = channel.target_path == "translation";
      mFile.Require(moves || channel.target_path == "scale", "has a track of an unknown kind");
      track.kind = moves ? Track::Kind::Position : Track::Kind::Scale;
      // Three numbers are widened to four, so that all kinds of track share one type of value. A
      // scale has no direction and is not mirrored.
      for (const Vec3& key : mFile.Read<Vec3>(sampler.output))
        track.values.emplace_back(moves ? key * kGltfMirror : key, 0);
    }
    CheckKeys(sampler, track.times);
    // Playing needs one value for each time. Both arrays come from the file, and nothing before
    // this compares their lengths.
    mFile.Require(track.times.size() == track.values.size(), "has a track with unsound keys");
    return track;
  }

  AssetSource& mSource;
  const GltfFile& mFile;
  const tinygltf::Model& mTables;
  // For each of the file's nodes, where it stands in `mNodes`.
  std::vector<int> mPlaces;
  std::vector<Model::Node> mNodes;
  std::vector<std::shared_ptr<Material>> mMaterials;
  // By mesh and skin number, with a negative skin for a mesh that has none.
  std::map<std::pair<int, int>, std::shared_ptr<const Mesh>> mMeshes;
};

}  // namespace

std::shared_ptr<Model> ImportGltf(AssetSource& source, const std::string& file, const Bytes& bytes) {
  // The importer only refers to the parsed file, which therefore has to outlive it.
  const GltfFile parsed(file, bytes);
  return Importer(source, parsed).Import();
}

}  // namespace glimmora
