#include "engine/render/Deformation.h"

#include <algorithm>

namespace glimmora {
namespace {

// Four numbers that the processor works on at once.
using Lanes = float __attribute__((vector_size(sizeof(Vec4))));

struct LaneMatrix {
  Lanes x, y, z, origin;
};

void Morph(const Mesh& mesh, const std::vector<float>& weights, std::vector<Vec3>& positions) {
  for (size_t channel = 0; channel < std::min(weights.size(), mesh.morphs.size()); ++channel) {
    const float weight = weights[channel];
    if (weight == 0) continue;
    for (const auto& [vertex, offset] : mesh.morphs[channel].moves) positions[vertex] += offset * weight;
  }
}

Lanes Column(const Mat4& matrix, int column) {
  const Vec4& values = matrix[column];
  return Lanes{values.x, values.y, values.z, values.w};
}

LaneMatrix Blended(const BoneWeights& skin, const std::vector<Mat4>& bones) {
  LaneMatrix sum{};
  for (size_t i = 0; i < skin.bones.size() && skin.weights[i] > 0; ++i) {
    const Mat4& matrix = bones[skin.bones[i]];
    const LaneMatrix bone{Column(matrix, 0), Column(matrix, 1), Column(matrix, 2), Column(matrix, 3)};
    const float weight = skin.weights[i];
    sum = {sum.x + bone.x * weight, sum.y + bone.y * weight, sum.z + bone.z * weight,
           sum.origin + bone.origin * weight};
  }
  return sum;
}

Vec3 Applied(const LaneMatrix& matrix, Vec3 v, Lanes origin) {
  const Lanes result = matrix.x * v.x + matrix.y * v.y + matrix.z * v.z + origin;
  return {result[0], result[1], result[2]};
}

void Skin(const Mesh& mesh, const std::vector<Mat4>& bones, Mesh& posed) {
  const bool hasNormals = !posed.normals.empty();
  for (size_t vertex = 0; vertex < mesh.skin.size(); ++vertex) {
    const LaneMatrix matrix = Blended(mesh.skin[vertex], bones);
    posed.positions[vertex] = Applied(matrix, posed.positions[vertex], matrix.origin);
    if (hasNormals) posed.normals[vertex] = Applied(matrix, posed.normals[vertex], Lanes{});
  }
}

}  // namespace

bool Deformation::IsNone() const {
  return bones.empty() && offset == kZero &&
         std::ranges::all_of(morphWeights, [](float weight) { return weight == 0; });
}

void Deform(const Mesh& mesh, const Deformation& deformation, Mesh& posed) {
  posed.positions = mesh.positions;
  posed.normals = mesh.normals;
  Morph(mesh, deformation.morphWeights, posed.positions);
  if (deformation.offset != kZero) {
    for (Vec3& position : posed.positions) position += deformation.offset;
  }
  if (!deformation.bones.empty()) Skin(mesh, deformation.bones, posed);
  posed.RecalculateBounds();
}

}  // namespace glimmora
