/*
 * Computes a mesh's deformed positions and normals on the processor: morphs first, then the
 * offset, then the bones. `PosedMesh::Update` compares the request with the last one and redoes
 * only what has changed. The moved positions are kept apart from the posed ones, so an animation
 * that turns only the bones skips the morphing. Normals follow the bones alone.
 */
#include "engine/render/Deformation.h"

#include <algorithm>

namespace glimmora {
namespace {

// Four numbers that the processor works on at once.
using Lanes = float __attribute__((vector_size(sizeof(Vec4))));

// A bone's matrix by its columns, so that a whole column is scaled or added in one step.
struct LaneMatrix {
  Lanes x, y, z, origin;
};

bool Morphs(const Mesh& mesh, const std::vector<float>& weights) {
  // Weights beyond the mesh's channels have nothing to move, so they do not count.
  const size_t channels = std::min(weights.size(), mesh.morphs.size());
  return std::any_of(weights.begin(), weights.begin() + static_cast<std::ptrdiff_t>(channels),
                     [](float weight) { return weight != 0; });
}

// The resting positions, morphed, then moved by the offset.
void Move(const Mesh& mesh, const Deformation& deformation, std::vector<Vec3>& positions) {
  positions = mesh.positions;
  const std::vector<float>& weights = deformation.morphWeights;
  for (size_t channel = 0; channel < std::min(weights.size(), mesh.morphs.size()); ++channel) {
    const float weight = weights[channel];
    if (weight == 0) continue;
    for (const auto& [vertex, offset] : mesh.morphs[channel].moves) positions[vertex] += offset * weight;
  }
  if (deformation.offset != kZero) {
    for (Vec3& position : positions) position += deformation.offset;
  }
}

Lanes Column(const Mat4& matrix, int column) {
  const Vec4& values = matrix[column];
  return Lanes{values.x, values.y, values.z, values.w};
}

// Sums the bones' matrices by weight and stops at the first weight that is not positive, so a
// vertex's used bones must stand first: weights of 0.75, 0.25 and 0 blend two matrices. The sum is
// not divided afterwards, so the weights are expected to add up to 1.
LaneMatrix Blended(const BoneWeights& skin, const std::vector<LaneMatrix>& bones) {
  LaneMatrix sum{};
  for (size_t i = 0; i < skin.bones.size() && skin.weights[i] > 0; ++i) {
    const LaneMatrix& bone = bones[skin.bones[i]];
    const float weight = skin.weights[i];
    sum = {sum.x + bone.x * weight, sum.y + bone.y * weight, sum.z + bone.z * weight,
           sum.origin + bone.origin * weight};
  }
  return sum;
}

// The origin comes apart from the matrix because a position takes the matrix's own, while a normal
// is a direction and takes zero. The fourth lane is dropped.
Vec3 Applied(const LaneMatrix& matrix, Vec3 v, Lanes origin) {
  const Lanes result = matrix.x * v.x + matrix.y * v.y + matrix.z * v.z + origin;
  return {result[0], result[1], result[2]};
}

// Writes the skinned `positions` and `normals` into `posed`, straight from where they are. Vertices without bone
// weights keep their place.
void Skin(const Mesh& mesh, const std::vector<Mat4>& bones, const std::vector<Vec3>& positions,
          const std::vector<Vec3>& normals, Mesh& posed) {
  // Laid out once for all the vertices; kept for the next call.
  thread_local std::vector<LaneMatrix> laned;
  laned.resize(bones.size());
  for (size_t bone = 0; bone < bones.size(); ++bone) {
    const Mat4& matrix = bones[bone];
    laned[bone] = {Column(matrix, 0), Column(matrix, 1), Column(matrix, 2), Column(matrix, 3)};
  }
  // With 100 positions, 80 skin entries and 60 normals, the first loop does vertices 0 to 59, the
  // second does 60 to 79, and positions 80 to 99 are copied as they are.
  const size_t skinned = std::min(mesh.skin.size(), positions.size());
  const size_t withNormals = std::min(skinned, normals.size());
  posed.positions.resize(positions.size());
  posed.normals.resize(normals.size());
  // Plain pointers, within the lengths found above, in the hottest loops of posing.
  const BoneWeights* skin = mesh.skin.data();
  const Vec3* from = positions.data();
  Vec3* to = posed.positions.data();
  const Vec3* normalsFrom = normals.data();
  Vec3* normalsTo = posed.normals.data();
  for (size_t vertex = 0; vertex < withNormals; ++vertex) {
    const LaneMatrix matrix = Blended(skin[vertex], laned);
    to[vertex] = Applied(matrix, from[vertex], matrix.origin);
    normalsTo[vertex] = Applied(matrix, normalsFrom[vertex], Lanes{});
  }
  for (size_t vertex = withNormals; vertex < skinned; ++vertex) {
    const LaneMatrix matrix = Blended(skin[vertex], laned);
    to[vertex] = Applied(matrix, from[vertex], matrix.origin);
  }
  std::copy(normals.begin() + static_cast<std::ptrdiff_t>(withNormals), normals.end(),
            posed.normals.begin() + static_cast<std::ptrdiff_t>(withNormals));
  std::copy(positions.begin() + static_cast<std::ptrdiff_t>(skinned), positions.end(),
            posed.positions.begin() + static_cast<std::ptrdiff_t>(skinned));
}

// `posed` gets the moved positions skinned, or as they are, and their bounds.
void Pose(const Mesh& mesh, const std::vector<Mat4>& bones, const std::vector<Vec3>& moved, Mesh& posed) {
  if (bones.empty()) {
    posed.positions = moved;
    posed.normals = mesh.normals;
  } else {
    Skin(mesh, bones, moved, mesh.normals, posed);
  }
  posed.RecalculateBounds();
}

}  // namespace

bool Deformation::IsNone() const {
  return bones.empty() && offset == kZero &&
         std::ranges::all_of(morphWeights, [](float weight) { return weight == 0; });
}

const Mesh& PosedMesh::Update(const Mesh& mesh, const Deformation& deformation) {
  // An empty `mShown` equals no deformation, so the first call and the one after `Forget` go on.
  // The mesh itself is not compared, so `Forget` must come before a call with another mesh.
  if (mShown == deformation) return mPosed;
  const bool moves = Morphs(mesh, deformation.morphWeights) || deformation.offset != kZero;
  if (!moves) {
    // Being empty tells a later call that there are no moved positions to reuse.
    mMoved.clear();
  } else if (!mShown || mMoved.empty() || mShown->morphWeights != deformation.morphWeights ||
             mShown->offset != deformation.offset) {
    Move(mesh, deformation, mMoved);
  }
  Pose(mesh, deformation.bones, moves ? mMoved : mesh.positions, mPosed);
  // Set only now, because the comparisons above need the previous request.
  mShown = deformation;
  return mPosed;
}

}  // namespace glimmora
