#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/AssetSource.h"
#include "engine/core/Math.h"

namespace glimmora {

// Writes small binary glTF files for tests. Every number is as glTF has it: right-handed, v from the top.
class GltfWriter {
 public:
  struct Primitive {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec4> colors;
    std::vector<std::uint32_t> indices;
    // Four joints and four weights a vertex, or none.
    std::vector<Vec4> joints;
    std::vector<Vec4> weights;
    // Position offsets, one list a morph target.
    std::vector<std::vector<Vec3>> targets;
  };

  // Answers the node's index. A node without a parent is a root of the scene.
  int AddNode(const std::string& name, Vec3 translation = kZero, int parent = -1, Quat rotation = kNoRotation);
  // `material` is what a material file holds; `targetNames` name the morph targets.
  int AddMesh(const Primitive& primitive, const nlohmann::json& material = nullptr,
              const std::vector<std::string>& targetNames = {});
  void PlaceMesh(int node, int mesh, int skin = -1);
  int AddSkin(const std::vector<int>& joints, const std::vector<Mat4>& inverseBindMatrices);
  // One linear channel a call; `path` is "translation", "rotation", "scale" or "weights". A weight is the x of a
  // value, and each key has one for every morph target.
  void AddChannel(const std::string& clip, int node, const std::string& path, const std::vector<float>& times,
                  const std::vector<Vec4>& values);
  void SetClipExtras(const std::string& clip, const nlohmann::json& extras);

  // The JSON as it stands, for tests that spoil it.
  nlohmann::json& Json() { return mJson; }
  Bytes Finish() const;

 private:
  int AddAccessor(const void* data, size_t bytes, int count, int componentType, const char* type);
  template <class T>
  int AddArray(const std::vector<T>& values, const char* type) {
    return AddAccessor(values.data(), values.size() * sizeof(T), static_cast<int>(values.size()), kFloat, type);
  }
  nlohmann::json& Clip(const std::string& name);

  static constexpr int kFloat = 5126;
  static constexpr int kUnsignedShort = 5123;
  static constexpr int kUnsignedInt = 5125;

  nlohmann::json mJson{
      {"asset", {{"version", "2.0"}}}, {"scene", 0}, {"scenes", {{{"nodes", nlohmann::json::array()}}}}};
  Bytes mData;
};

}  // namespace glimmora
