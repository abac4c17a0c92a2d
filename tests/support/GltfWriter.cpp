/*
 * Builds a glTF document as JSON plus one growing byte array, and joins the two into a GLB file at
 * the end. Numbers go through AddAccessor, which appends their bytes and describes them; meshes,
 * skins and animation samplers then refer to them by accessor index. Nodes, meshes and skins are
 * known by their place in their JSON array, so a caller adds a thing first and passes on the index
 * it got. Finish works on a copy, so more can be added afterwards.
 */
#include "support/GltfWriter.h"

#include <algorithm>
#include <cstring>

namespace glimmora {
namespace {

using nlohmann::json;

constexpr std::uint32_t kMagic = 0x46546c67;
constexpr std::uint32_t kVersion = 2;
constexpr std::uint32_t kJsonChunk = 0x4e4f534a;
constexpr std::uint32_t kBinaryChunk = 0x004e4942;

// Copies the word as it lies in memory, which gives GLB's little-endian words on a little-endian
// host.
void AppendWord(Bytes& bytes, std::uint32_t word) {
  const auto* start = reinterpret_cast<const std::uint8_t*>(&word);
  bytes.insert(bytes.end(), start, start + sizeof(word));
}

// GLB chunks end on a multiple of four bytes, and the length written counts the padding: 5 bytes
// become 8, and 8 is written. JSON is padded with spaces to stay valid text.
void AppendChunk(Bytes& file, std::uint32_t kind, Bytes chunk, std::uint8_t padding) {
  while (chunk.size() % 4 != 0) chunk.push_back(padding);
  AppendWord(file, static_cast<std::uint32_t>(chunk.size()));
  AppendWord(file, kind);
  file.insert(file.end(), chunk.begin(), chunk.end());
}

}  // namespace

int GltfWriter::AddNode(const std::string& name, Vec3 translation, int parent, Quat rotation) {
  json& nodes = mJson["nodes"];
  const int index = static_cast<int>(nodes.size());
  nodes.push_back({{"name", name},
                   {"translation", {translation.x, translation.y, translation.z}},
                   {"rotation", {rotation.x, rotation.y, rotation.z, rotation.w}}});
  if (parent < 0) {
    mJson["scenes"][0]["nodes"].push_back(index);
  } else {
    nodes[parent]["children"].push_back(index);
  }
  return index;
}

int GltfWriter::AddMesh(const Primitive& primitive, const json& material, const std::vector<std::string>& targetNames) {
  json attributes{{"POSITION", AddArray(primitive.positions, "VEC3")}};
  if (!primitive.normals.empty()) attributes["NORMAL"] = AddArray(primitive.normals, "VEC3");
  if (!primitive.uvs.empty()) attributes["TEXCOORD_0"] = AddArray(primitive.uvs, "VEC2");
  if (!primitive.colors.empty()) attributes["COLOR_0"] = AddArray(primitive.colors, "VEC4");
  // Joints come as floats but glTF takes integers, so they are narrowed to 16 bits. The count is
  // in vertices: 3 of them give 12 shorts, 24 bytes and a count of 3.
  if (!primitive.joints.empty()) {
    std::vector<std::uint16_t> joints;
    for (const Vec4& four : primitive.joints) {
      for (int i = 0; i < 4; ++i) joints.push_back(static_cast<std::uint16_t>(four[i]));
    }
    attributes["JOINTS_0"] = AddAccessor(joints.data(), joints.size() * sizeof(std::uint16_t),
                                         static_cast<int>(primitive.joints.size()), kUnsignedShort, "VEC4");
    attributes["WEIGHTS_0"] = AddArray(primitive.weights, "VEC4");
  }
  json part{{"attributes", attributes},
            {"indices", AddAccessor(primitive.indices.data(), primitive.indices.size() * sizeof(std::uint32_t),
                                    static_cast<int>(primitive.indices.size()), kUnsignedInt, "SCALAR")}};
  for (const auto& offsets : primitive.targets) part["targets"].push_back({{"POSITION", AddArray(offsets, "VEC3")}});
  if (!material.is_null()) {
    part["material"] = mJson["materials"].size();
    mJson["materials"].push_back({{"name", "material"}, {"extras", material}});
  }
  json mesh{{"primitives", {part}}};
  if (!targetNames.empty()) mesh["extras"]["targetNames"] = targetNames;
  mJson["meshes"].push_back(mesh);
  return static_cast<int>(mJson["meshes"].size() - 1);
}

void GltfWriter::PlaceMesh(int node, int mesh, int skin) {
  mJson["nodes"][node]["mesh"] = mesh;
  if (skin >= 0) mJson["nodes"][node]["skin"] = skin;
}

int GltfWriter::AddSkin(const std::vector<int>& joints, const std::vector<Mat4>& inverseBindMatrices) {
  mJson["skins"].push_back({{"joints", joints}, {"inverseBindMatrices", AddArray(inverseBindMatrices, "MAT4")}});
  return static_cast<int>(mJson["skins"].size() - 1);
}

void GltfWriter::AddChannel(const std::string& clip, int node, const std::string& path, const std::vector<float>& times,
                            const std::vector<Vec4>& values) {
  // This reference points into the animations array. It stays good because AddArray adds accessors
  // and buffer views, not animations.
  json& animation = Clip(clip);
  const int input = AddArray(times, "SCALAR");
  int output = 0;
  if (path == "rotation") {
    output = AddArray(values, "VEC4");
  } else if (path == "weights") {
    // glTF wants one flat list, key by key: with 2 morph targets, 3 keys take 6 values, the first
    // two for the first key.
    std::vector<float> weights(values.size());
    std::ranges::transform(values, weights.begin(), [](const Vec4& value) { return value.x; });
    output = AddArray(weights, "SCALAR");
  } else {
    std::vector<Vec3> three(values.begin(), values.end());
    output = AddArray(three, "VEC3");
  }
  animation["samplers"].push_back({{"input", input}, {"output", output}, {"interpolation", "LINEAR"}});
  animation["channels"].push_back(
      {{"sampler", animation["samplers"].size() - 1}, {"target", {{"node", node}, {"path", path}}}});
}

void GltfWriter::SetClipExtras(const std::string& clip, const json& extras) { Clip(clip)["extras"] = extras; }

// Finds the clip by name or makes an empty one, so channels and extras may come in either order.
// Adding another clip can invalidate the reference.
json& GltfWriter::Clip(const std::string& name) {
  for (json& animation : mJson["animations"]) {
    if (animation["name"] == name) return animation;
  }
  mJson["animations"].push_back({{"name", name}, {"channels", json::array()}, {"samplers", json::array()}});
  return mJson["animations"].back();
}

// Pads before the new data, so that its offset is a multiple of four: after 6 bytes the next array
// starts at 8. The view's byteLength leaves the padding out.
int GltfWriter::AddAccessor(const void* data, size_t bytes, int count, int componentType, const char* type) {
  while (mData.size() % 4 != 0) mData.push_back(0);
  const size_t offset = mData.size();
  mData.resize(offset + bytes);
  std::memcpy(mData.data() + offset, data, bytes);
  mJson["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}});
  mJson["accessors"].push_back({{"bufferView", mJson["bufferViews"].size() - 1},
                                {"componentType", componentType},
                                {"count", count},
                                {"type", type}});
  return static_cast<int>(mJson["accessors"].size() - 1);
}

Bytes GltfWriter::Finish() const {
  json whole = mJson;
  whole["buffers"] = {{{"byteLength", mData.size()}}};
  const std::string text = whole.dump();
  Bytes chunks;
  AppendChunk(chunks, kJsonChunk, Bytes(text.begin(), text.end()), ' ');
  AppendChunk(chunks, kBinaryChunk, mData, 0);
  Bytes file;
  AppendWord(file, kMagic);
  AppendWord(file, kVersion);
  // The total counts the 12 bytes of header too, so the chunks are built first. 50 bytes of JSON
  // and 10 of data become 8 + 52 and 8 + 12, and 92 is written.
  AppendWord(file, static_cast<std::uint32_t>(3 * sizeof(std::uint32_t) + chunks.size()));
  file.insert(file.end(), chunks.begin(), chunks.end());
  return file;
}

}  // namespace glimmora
