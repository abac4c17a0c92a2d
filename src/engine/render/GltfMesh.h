#pragma once

#include "engine/render/Mesh.h"

namespace glimmora {

class GltfFile;
}  // namespace glimmora

namespace tinygltf {
class Value;
}  // namespace tinygltf

namespace glimmora {

// glTF is right-handed. Mirroring X turns its space into ours.
inline constexpr Vec3 kGltfMirror{-1, 1, 1};

// One mesh of the file in the game's space, with the bind poses of a skin unless that is -1.
// The name that a mesh's extras give one of its morph channels, or none.
std::string MorphName(const tinygltf::Value& extras, size_t channel);

Mesh ReadGltfMesh(const GltfFile& file, int mesh, int skin);

}  // namespace glimmora
