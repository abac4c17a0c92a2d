#pragma once

#include <tsl/ordered_map.h>

#include <set>

#include "ZuliCommon/DressOrganization/ZuliDressPackInfos.h"
#include "ZuliCommon/GlobalCommon/ZuliAssetBundleAssetRefData.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"

// The references of the catalogue's pack bundles, and of the item bundles that lie beside them.
namespace glimmora::ZuliCommon::DressOrganization {

class ZuliDressAssetManager;

// An icon atlas. Its sprite material takes the application's shader of its shader's name, once loaded.
class ZuliAssetBundleUiAtlasAssetRefData final : public ZuliAssetBundleAssetRefData<Atlas> {
 public:
  using ZuliAssetBundleAssetRefData::ZuliAssetBundleAssetRefData;

 protected:
  void ObtainDatasFromWWW(const WebRequest& request) override;
};

// A material, which takes the application's shader of its shader's name once loaded.
class ZuliAssetBundleMaterialAssetRefData final : public ZuliAssetBundleAssetRefData<Material> {
 public:
  using ZuliAssetBundleAssetRefData::ZuliAssetBundleAssetRefData;

 protected:
  void ObtainDatasFromWWW(const WebRequest& request) override;
};

using ZuliDressModelBundleRefData = ZuliAssetBundleAssetRefData<ZuliDressModelHolder>;
using ZuliDressTextureBundleRefData = ZuliAssetBundleAssetRefData<Texture>;

// A pack bundle, whose main asset is a pack record. Once loaded it keeps the record, and so stays loaded.
class ZuliDressPackInfoBaseBundleRefData : public ZuliAssetBundleRefData {
 public:
  ZuliDressPackInfoBaseBundleRefData(ZuliDressAssetManager& store, std::string url, int version)
      : ZuliAssetBundleRefData(std::move(url), version), mAssetManager(&store) {}

  // Null until loaded, or when the bundle holds no such record.
  const ZuliDressPackInfoBase* PackInfo() const { return mPackInfo.get(); }
  template <class T>
  const T* PackInfoAs() const {
    return dynamic_cast<const T*>(mPackInfo.get());
  }
  bool HasUsingDatas() const override;

 protected:
  void ObtainDatasFromWWW(const WebRequest& request) override;

  // Finds the item bundle of that name in a table of the store, made from this pack's folder and version when it is
  // not there. Null for a name that may not become a part of an address.
  template <class Ref>
  Ref* ItemBundle(tsl::ordered_map<std::string, std::unique_ptr<Ref>>& table, const std::string& name,
                  const std::string& file);
  // Whether that item bundle is loaded, which asking starts. A name that may not be used counts as loaded, so that
  // nobody waits for it; it gives nothing.
  template <class Ref>
  bool IsItemBundleLoaded(tsl::ordered_map<std::string, std::unique_ptr<Ref>>& table, const std::string& name,
                          const std::string& file);

  ZuliDressAssetManager* mAssetManager;

 private:
  std::shared_ptr<const ZuliDressPackInfoBase> mPackInfo;
  // Names that may not become a part of an address, each told once.
  std::set<std::string, std::less<>> mRefusedNames;
};

// A style or skin pack, with the icon atlases of its items.
class ZuliDressIconPackBundleRefData final : public ZuliDressPackInfoBaseBundleRefData {
 public:
  ZuliDressIconPackBundleRefData(ZuliDressAssetManager& store, std::string url, int version, int packId)
      : ZuliDressPackInfoBaseBundleRefData(store, std::move(url), version), mId(packId) {}

  int PackId() const { return mId; }
  const ZuliDressIconPackInfo* IconPackInfo() const { return PackInfoAs<ZuliDressIconPackInfo>(); }

  bool IsUiAtlasLoaded(const std::string& atlasName);
  // One reference more on a loaded atlas; null for one that is not loaded or not known.
  std::shared_ptr<Atlas> UseUiAtlas(const std::string& atlasName);
  void UnuseUiAtlas(const std::string& atlasName);

 private:
  int mId;
};

// A model pack, with the models, materials and textures of its items.
class ZuliDressModelPackBundleRefData final : public ZuliDressPackInfoBaseBundleRefData {
 public:
  using ZuliDressPackInfoBaseBundleRefData::ZuliDressPackInfoBaseBundleRefData;

  const ZuliDressModelPackInfo* ModelPackInfo() const { return PackInfoAs<ZuliDressModelPackInfo>(); }

  bool IsModelLoaded(const std::string& assetName);
  bool IsMaterialLoaded(const std::string& shaderName);
  bool IsTextureLoaded(const std::string& textureName);

  // Each takes one reference and hands out the asset; null, taking nothing, for one that is not loaded.
  std::shared_ptr<ZuliDressModelHolder> UseModel(const std::string& assetName);
  // The material gets the application's shader of that name each time.
  std::shared_ptr<Material> UseMaterial(const std::string& shaderName);
  std::shared_ptr<Texture> UseTexture(const std::string& textureName);
  void UnuseModel(const std::string& assetName);
  void UnuseMaterial(const std::string& shaderName);
  void UnuseTexture(const std::string& textureName);
};

}  // namespace glimmora::ZuliCommon::DressOrganization
