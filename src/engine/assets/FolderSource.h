#pragma once

#include "engine/assets/AssetSource.h"

namespace glimmora {

// The files below one folder. No path reaches outside it.
class FolderSource final : public AssetSource {
 public:
  explicit FolderSource(std::string folder) : mFolder(std::move(folder)) {}

  std::optional<Bytes> ReadFile(const std::string& path) override;

 private:
  std::string mFolder;
};

// Whether a path is relative and never steps up.
bool StaysInside(std::string_view path);

}  // namespace glimmora
