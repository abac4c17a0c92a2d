/*
 * Takes over downloaded bundles and passes the item loads of a pack on to the store's tables. When
 * a download arrives, ObtainDatasFromWWW lets the base class take the bundle, then binds a
 * material's shader or reads the pack's record. A pack keeps no item bundles itself: the loaded
 * checks find or make an entry in the store, at an address beside the pack, and the Use and Unuse
 * calls look up that entry by the same name. A Use has to be matched by an Unuse, since clean-up
 * spares what is in use.
 */
#include "ZuliCommon/DressOrganization/ZuliDressBundleRefData.h"

#include "ZuliCommon/DressOrganization/ZuliDressAssetHelper.h"
#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/render/Material.h"
#include "engine/ui/Atlas.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

namespace helper = ZuliDressAssetHelper;

// The application's shader of that name, or null.
std::shared_ptr<Shader> ApplicationShader(const std::string& name) {
  return name.empty() ? nullptr : Resources().Find<Shader>(name);
}

void RebindShader(Material& material) {
  if (!material.GetShader()) return;
  // If the application has no shader of that name, the material keeps the one from its bundle.
  if (auto shader = ApplicationShader(material.GetShader()->Name())) material.SetShader(std::move(shader));
}

template <class... Packs>
std::shared_ptr<const ZuliDressPackInfoBase> AnyPackRecord(Bundle& bundle) {
  // The fold tries the types in the order given. Once a record is found, the conditional skips the
  // remaining MainAsset calls.
  std::shared_ptr<const ZuliDressPackInfoBase> record;
  ((record = record ? record : bundle.MainAsset<Packs>()), ...);
  return record;
}

template <class Ref>
Ref* Find(tsl::ordered_map<std::string, std::unique_ptr<Ref>>& table, const std::string& name) {
  const auto found = table.find(name);
  return found == table.end() ? nullptr : found->second.get();
}

template <class Ref>
auto Use(tsl::ordered_map<std::string, std::unique_ptr<Ref>>& table, const std::string& name) {
  // Makes no entry, so a name whose load was never asked for gives null.
  Ref* ref = Find(table, name);
  return ref ? ref->UseAsset() : nullptr;
}

template <class Ref>
void Unuse(tsl::ordered_map<std::string, std::unique_ptr<Ref>>& table, const std::string& name) {
  // A name without an entry is passed over.
  if (Ref* ref = Find(table, name)) ref->UnuseAsset();
}

}  // namespace

void ZuliAssetBundleUiAtlasAssetRefData::ObtainDatasFromWWW(const WebRequest& request) {
  // An atlas draws with the UI's own sprite shader, so there is nothing to bind again.
  ZuliAssetBundleAssetRefData::ObtainDatasFromWWW(request);
}

void ZuliAssetBundleMaterialAssetRefData::ObtainDatasFromWWW(const WebRequest& request) {
  ZuliAssetBundleAssetRefData::ObtainDatasFromWWW(request);
  // The asset is used only for the time of the binding. Without the matching UnuseAsset it would
  // count as in use and could not be cleaned.
  if (const auto material = UseAsset()) {
    RebindShader(*material);
    UnuseAsset();
  }
}

void ZuliDressPackInfoBaseBundleRefData::ObtainDatasFromWWW(const WebRequest& request) {
  ZuliAssetBundleRefData::ObtainDatasFromWWW(request);
  // Without a bundle mPackInfo stays as it was; if that is null, the warning below reports it.
  if (const auto& bundle = AssetBundle()) {
    mPackInfo = AnyPackRecord<ZuliDressGlobalInfo, ZuliDressStylePackInfo, ZuliDressSkinPackInfo, ZuliDressSlotPackInfo,
                              ZuliDressModelPackInfo>(*bundle);
  }
  if (!mPackInfo) {
    LogWarning("{}->ObtainDatasFromWWW: url[{}] holds no pack info.", FullTypeName(typeid(*this)), Url());
  }
}

bool ZuliDressPackInfoBaseBundleRefData::HasUsingDatas() const {
  // A record counts as data in use, so a pack that has one is not cleaned away, and plain pointers
  // into the record stay valid.
  return mPackInfo != nullptr || ZuliAssetBundleRefData::HasUsingDatas();
}

template <class Ref>
Ref* ZuliDressPackInfoBaseBundleRefData::ItemBundle(tsl::ordered_map<std::string, std::unique_ptr<Ref>>& table,
                                                    const std::string& name, const std::string& file) {
  // A known name returns at once, whatever pack it was first made for, and the file is not looked
  // at.
  if (Ref* known = Find(table, name)) return known;
  if (!helper::IsSafeBundlePath(file)) {
    // The loaded checks are polled, so the name is remembered and the warning appears only the
    // first time it is refused.
    if (!mRefusedNames.insert(name).second) return nullptr;
    LogWarning("{}->ItemBundle: [{}] is no name of a bundle beside [{}], and is not loaded.",
               FullTypeName(typeid(*this)), name, Url());
    return nullptr;
  }
  // A pack at "styles/a/b.infab" and the file "red.texab" give "styles/a/red.texab". The item
  // takes the pack's version.
  auto made = std::make_unique<Ref>(helper::AddressBelow(helper::FolderOfBundleUrl(Url()) + "/", file), Version());
  // Taken before the move. The object itself stays where it is when its owner moves into the
  // table.
  Ref* ref = made.get();
  table.emplace(name, std::move(made));
  return ref;
}

template <class Ref>
bool ZuliDressPackInfoBaseBundleRefData::IsItemBundleLoaded(tsl::ordered_map<std::string, std::unique_ptr<Ref>>& table,
                                                            const std::string& name, const std::string& file) {
  // No item is asked for before its pack has arrived.
  if (!IsDownloaded()) return false;
  Ref* ref = ItemBundle(table, name, file);
  // A refused name counts as loaded, because waiting for it would hold progress back for good.
  // Using it later gives null.
  return !ref || ref->IsDownloaded();
}

bool ZuliDressIconPackBundleRefData::IsUiAtlasLoaded(const std::string& atlasName) {
  // A pack without its record lists no atlas. Its items come from a record, which stays once loaded.
  if (!IsDownloaded() || !IconPackInfo()) return false;
  return IsItemBundleLoaded(mAssetManager->LoadedUiAtlasBundleDatas(), atlasName,
                            atlasName + helper::DressBundleUiAtlasExtension);
}

std::shared_ptr<Atlas> ZuliDressIconPackBundleRefData::UseUiAtlas(const std::string& atlasName) {
  // Expects IsUiAtlasLoaded to have been asked for this name before, as that call makes the entry.
  return Use(mAssetManager->LoadedUiAtlasBundleDatas(), atlasName);
}

void ZuliDressIconPackBundleRefData::UnuseUiAtlas(const std::string& atlasName) {
  Unuse(mAssetManager->LoadedUiAtlasBundleDatas(), atlasName);
}

bool ZuliDressModelPackBundleRefData::IsModelLoaded(const std::string& assetName) {
  return IsItemBundleLoaded(mAssetManager->LoadedModelBundleDatas(), assetName,
                            assetName + helper::DressBundleModelExtension);
}

bool ZuliDressModelPackBundleRefData::IsMaterialLoaded(const std::string& shaderName) {
  // The key keeps the shader's name unchanged and only the file name has its characters replaced,
  // so UseMaterial and UnuseMaterial take the shader's name too.
  return IsItemBundleLoaded(mAssetManager->LoadedMaterialBundleDatas(), shaderName,
                            helper::MaterialBundleFile(shaderName));
}

bool ZuliDressModelPackBundleRefData::IsTextureLoaded(const std::string& textureName) {
  return IsItemBundleLoaded(mAssetManager->LoadedTextureBundleDatas(), textureName,
                            textureName + helper::DressBundleTextureExtension);
}

std::shared_ptr<ZuliDressModelHolder> ZuliDressModelPackBundleRefData::UseModel(const std::string& assetName) {
  return Use(mAssetManager->LoadedModelBundleDatas(), assetName);
}

std::shared_ptr<Material> ZuliDressModelPackBundleRefData::UseMaterial(const std::string& shaderName) {
  auto material = Use(mAssetManager->LoadedMaterialBundleDatas(), shaderName);
  if (material) {
    // Set again at each use, by the name asked for and not by the one the material carries.
    // Without a match the material is returned with the shader it has.
    if (auto shader = ApplicationShader(shaderName)) material->SetShader(std::move(shader));
  }
  return material;
}

std::shared_ptr<Texture> ZuliDressModelPackBundleRefData::UseTexture(const std::string& textureName) {
  return Use(mAssetManager->LoadedTextureBundleDatas(), textureName);
}

// Works by name, not by asset, so a user has to remember the name under which it took the model.
// The same holds for materials and textures.
void ZuliDressModelPackBundleRefData::UnuseModel(const std::string& assetName) {
  Unuse(mAssetManager->LoadedModelBundleDatas(), assetName);
}

void ZuliDressModelPackBundleRefData::UnuseMaterial(const std::string& shaderName) {
  Unuse(mAssetManager->LoadedMaterialBundleDatas(), shaderName);
}

void ZuliDressModelPackBundleRefData::UnuseTexture(const std::string& textureName) {
  Unuse(mAssetManager->LoadedTextureBundleDatas(), textureName);
}

}  // namespace glimmora::ZuliCommon::DressOrganization
