#pragma once

#include "engine/render/Model.h"

namespace glimmora {

// The model in a binary glTF file, in the game's space. What its materials name comes from `source`.
// Throws a `ContentError` that names the file when it is unsound.
std::shared_ptr<Model> ImportGltf(AssetSource& source, const std::string& file, const Bytes& bytes);

}  // namespace glimmora
