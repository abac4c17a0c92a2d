#pragma once

#include "engine/assets/ZipSource.h"

namespace glimmora {

// A zip with a manifest and one main asset. Names that it lacks are looked up in the resources. It is unloaded, with
// every asset that nothing else holds, when its last holder lets go of it.
class Bundle final : public ZipSource {
 public:
  // Throws `ContentError`, naming `url`, for what is no sound bundle.
  Bundle(const std::string& url, Bytes bytes);

  const std::string& Name() const { return mName; }
  bool HasMainAsset() const { return !mMainAssetName.empty(); }
  // Null when there is none or it is no `T`.
  template <class T>
  std::shared_ptr<T> MainAsset() {
    return HasMainAsset() ? Find<T>(mMainAssetName) : nullptr;
  }

 private:
  std::string mName;
  std::string mMainAssetName;
};

}  // namespace glimmora
