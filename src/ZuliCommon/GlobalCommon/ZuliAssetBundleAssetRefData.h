/*
 * Adds a use-counted main asset to a downloadable bundle. After a successful download the base
 * keeps the bundle and this class takes the main asset out of it. Users pair UseAsset with
 * UnuseAsset, and a clean-up drops the asset once nobody counts as a user, before the base decides
 * about the bundle.
 */
#pragma once

#include <optional>

#include "ZuliCommon/GlobalCommon/ZuliAssetBundleRefData.h"
#include "ZuliCommon/GlobalCommon/ZuliRCObject.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"

namespace glimmora {

// A downloaded bundle's main asset as a `T`, an asset kind, counted by its users.
template <class T>
class ZuliAssetBundleAssetRefData : public ZuliAssetBundleRefData {
  static_assert(std::is_base_of_v<Asset, T>, "a bundle's main asset is an asset");

 public:
  using ZuliAssetBundleRefData::ZuliAssetBundleRefData;

  // Null until the asset is there; else one user more.
  std::shared_ptr<T> UseAsset() {
    // Null takes no count, so a caller owes an UnuseAsset only for a result that was not null.
    if (!mRCAssetObject) return nullptr;
    mRCAssetObject->Reference();
    return mRCAssetObject->ObjectEnerty();
  }
  void UnuseAsset() {
    if (mRCAssetObject) mRCAssetObject->Unreference();
  }

  // The base clean-up asks this override, so a main asset in use keeps its bundle loaded too.
  bool HasUsingDatas() const override {
    return (mRCAssetObject && mRCAssetObject->hasReferences()) || ZuliAssetBundleRefData::HasUsingDatas();
  }

 protected:
  void ObtainDatasFromWWW(const WebRequest& request) override;

  void CleanUnusedDatas() override {
    if (mRCAssetObject && !mRCAssetObject->hasReferences()) mRCAssetObject.reset();
    ZuliAssetBundleRefData::CleanUnusedDatas();
  }

 private:
  // Empty until a download yields a main asset of the right kind, and again after a clean-up finds
  // it unused.
  std::optional<ZuliRCObject<std::shared_ptr<T>>> mRCAssetObject;
};

template <class T>
void ZuliAssetBundleAssetRefData<T>::ObtainDatasFromWWW(const WebRequest& request) {
  // Must come first: it sets the bundle read below. It also marks the download as done, so after
  // any of the early returns the progress is still 1 while UseAsset answers null.
  ZuliAssetBundleRefData::ObtainDatasFromWWW(request);
  const std::string type = TypeName(typeid(T));
  const auto& bundle = AssetBundle();
  if (!bundle) {
    LogWarning("AssetBundleAssetRefData<{}>->ObtainDatasFromWWW: can NOT got assetbundle.", type);
    return;
  }
  if (!bundle->HasMainAsset()) {
    LogWarning("AssetBundleAssetRefData<{}>->ObtainDatasFromWWW: can NOT got main asset in assetbundle ({}).", type,
               bundle->Name());
    return;
  }
  auto asset = bundle->template MainAsset<T>();
  if (!asset) {
    LogWarning("AssetBundleAssetRefData<T>->ObtainDatasFromWWW: can NOT got object enerty<{}> in assetbundle ({}).",
               type, bundle->Name());
    return;
  }
  mRCAssetObject.emplace(std::move(asset));
}

}  // namespace glimmora
