#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/core/Routine.h"

namespace glimmora {

// The game's own content, by name. It is the sum of the sources that have been mounted.
class ResourceLibrary final : public AssetSource {
 public:
  // A later source hides the files of an earlier one.
  void Mount(std::shared_ptr<AssetSource> source) { mMounted.insert(mMounted.begin(), std::move(source)); }
  std::optional<Bytes> ReadFile(const std::string& path) override;

 private:
  std::vector<std::shared_ptr<AssetSource>> mMounted;
};

// The world's resources.
ResourceLibrary& Resources();

// Unloads every resource that nothing references, once the objects destroyed in this frame are gone.
Routine UnloadUnusedAssets();

}  // namespace glimmora
