#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace glimmora {

// The bones that move one vertex, the heaviest first. The weights add up to 1.
struct BoneWeights {
  std::array<std::uint16_t, 4> bones{};
  std::array<float, 4> weights{};
};

// The vertices that one morph channel moves, and how far at full weight.
struct MorphTarget {
  struct Move {
    std::uint32_t vertex;
    Vec3 offset;
  };

  std::string name;
  float restingWeight = 0;
  std::vector<Move> moves;
};

// Triangles as plain arrays, which are drawn from where they lie: a mesh may be rebuilt in every frame.
// Every per-vertex array is as long as `positions`, or empty.
struct Mesh {
  int VertexCount() const { return static_cast<int>(positions.size()); }
  // Empties it and keeps its memory.
  void Clear();
  // Adds a rectangle at z 0 whose front looks toward -Z. The corner (x, y) of `area` gets the corner (x, y) of `uv`.
  void AddQuad(Rect area, Rect uv = {0, 0, 1, 1}, Color32 color = {255, 255, 255, 255});
  void RecalculateBounds();

  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color32> colors;
  // Three for each triangle; `cross(b - a, c - a)` points out of its front.
  std::vector<std::uint32_t> indices;
  Bounds bounds;

  std::vector<BoneWeights> skin;
  // For each bone, from the mesh's space into the bone's.
  std::vector<Mat4> bindPoses;
  std::vector<MorphTarget> morphs;
};

}  // namespace glimmora
