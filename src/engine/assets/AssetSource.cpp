/*
 * Keeps loaded assets by kind and name, with a strong reference that can be dropped and a weak one
 * that still finds the asset while others use it. Find() tries the weak one first, then the
 * loader, then the fallback.
 */
#include "engine/assets/AssetSource.h"

#include "engine/core/Log.h"
#include "engine/core/Names.h"

namespace glimmora {

void AssetSource::Unload(const Asset* asset) {
  for (auto& [key, loaded] : mLoaded) {
    if (loaded.held.get() == asset) loaded.held.reset();
  }
}

void AssetSource::UnloadUnused() {
  // All references go before any is taken back. An asset held only by another unused asset is thus
  // freed in the same call, whatever their order in the map.
  for (auto& [key, loaded] : mLoaded) loaded.held.reset();
  for (auto& [key, loaded] : mLoaded) loaded.held = loaded.known.lock();
  std::erase_if(mLoaded, [](const auto& entry) { return !entry.second.held; });
}

std::shared_ptr<Asset> AssetSource::Find(std::type_index kind, const std::string& name, Loader load) {
  const auto found = mLoaded.find({kind, name});
  std::shared_ptr<Asset> asset = found == mLoaded.end() ? nullptr : found->second.known.lock();
  if (!asset) {
    try {
      asset = load(*this, name);
    } catch (const ContentError& error) {
      LogError("{}", error.what());
      return nullptr;
    }
    // Only absence leads to the fallback, which keeps what it finds in its own map. An unsound
    // file ends the search above.
    if (!asset) return mFallback ? mFallback->Find(kind, name, load) : nullptr;
    asset->SetName(name);
  }
  // This also restores the strong reference of an asset that Unload() had let go but someone still
  // used.
  mLoaded[{kind, name}] = {asset, asset};
  return asset;
}

void AssetSource::ReportMissing(const std::type_info& kind, const std::string& name) {
  LogFault("The content has no {} \"{}\".", TypeName(kind), name);
}

}  // namespace glimmora
