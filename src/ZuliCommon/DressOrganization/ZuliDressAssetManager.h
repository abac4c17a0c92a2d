/*
 * Declares the store through which the wardrobe reaches its bundles and its catalogue. The calls
 * have an order: GlobalDataProgress until the index is there, then the four pack calls until they
 * reach 1, then CreatePackDataRelationships, and after that the lookups of linked categories and
 * skins. The store owns its references and category data through unique_ptr and hands out plain
 * pointers, which callers must not delete. The game's settings arrive apart from this, in any
 * order, and AllAssetDataInited tells when each kind has come.
 */
#pragma once

#include <tsl/ordered_set.h>

#include "ZuliCommon/DressOrganization/ZuliDressBundleRefData.h"
#include "ZuliCommon/DressOrganization/ZuliDressCatalogue.h"

namespace glimmora {
// Naming the type is enough here, because a shared_ptr can be declared and held while its type is
// incomplete.
class ZuliRoleIdleAnimPlayerData;
}  // namespace glimmora

// The wardrobe's store: where the catalogue's bundles lie, their loading, the catalogue linked from them, and the
// settings that the game registers. There is one for the whole run.
namespace glimmora::ZuliCommon::DressOrganization {

// Which settings the game has registered.
enum class AssetDataInitFlag : unsigned {
  // The values are single bits, so that they can be combined in one mask.
  NoneInited = 0,
  UICategoryDataInited = 1,
  LightEffectDataInited = 2,
  AnimationDataInited = 4,
  // The sum of the bits above, 1 + 2 + 4. A new flag has to be added to it, or AllAssetDataInited
  // would turn false once that flag is set.
  AllDataInited = 7
};

class ZuliDressAssetManager {
 public:
  using IdleAnimSet = std::shared_ptr<ZuliRoleIdleAnimPlayerData>;
  // The unique_ptr keeps each reference at a fixed address while the table grows or loses entries,
  // so the plain pointers that lookups return stay good until their own entry is erased.
  template <class Ref>
  using Table = OrderedMap<std::string, std::unique_ptr<Ref>>;
  using StyleItems = OrderedMap<std::string, ZuliDressStyleCategoryItemData*>;

  ZuliDressAssetManager() = default;
  // Pack references are given this store when they are made, so those in a copy would still point
  // to the first one.
  ZuliDressAssetManager(const ZuliDressAssetManager&) = delete;
  ZuliDressAssetManager& operator=(const ZuliDressAssetManager&) = delete;
  ~ZuliDressAssetManager();

  // The world's store, made at first use.
  static ZuliDressAssetManager& SharedManager();

  // Settings
  void AddUICategoryData(std::shared_ptr<ZuliUIDressCategoryData> data);
  void InitLightEffectCategoryConfigurationDatas(OrderedMap<std::string, bool> byDressed,
                                                 tsl::ordered_set<std::string> byPhoto);
  void InitRoleAnimationConfigurationDatas(IdleAnimSet data);
  bool AllAssetDataInited() const {
    // Compares the whole mask, so all three kinds of settings must have been registered.
    return mAssetDataInited == static_cast<unsigned>(AssetDataInitFlag::AllDataInited);
  }
  const OrderedMap<std::string, std::shared_ptr<ZuliUIDressCategoryData>>& DressUICategoryDatas() const {
    return mUICategoryDatas;
  }
  const IdleAnimSet& RoleAvailableIdleAnimPlayerData() const { return mRoleAvailableIdleAnimPlayerData; }

  // Loading, each from 0 to 1. Asking starts what is missing.
  float GlobalDataProgress();
  float StylePackDatasProgress();
  float SkinPackDatasProgress();
  float SlotPackDatasProgress();
  float ModelPackDatasProgress();
  // Null until the index is loaded.
  const ZuliDressGlobalInfo* GlobalPackInfo() const;
  // Empty until the index is loaded, then filled once.
  Table<ZuliDressTextureBundleRefData>& BackgroundBundleDatas();
  // The skin's name matters because a material can list further textures for a particular skin.
  float StyleItemProgress(const ZuliDressStyleCategoryItemData& item, const std::string& skinName);
  static std::vector<std::string> StyleItemMaterialTextureNames(const ZuliDressMaterialInfo& info,
                                                                const std::string& skinName);

  // Linking, once every pack is loaded
  void CreatePackDataRelationships();
  ZuliDressStyleCategoryItemPackData* StyleCategoryData(const std::string& category) const;
  const OrderedMap<std::string, std::unique_ptr<ZuliDressStyleCategoryItemPackData>>& StyleCategoryDatas() const {
    return mStyleCategoryDatas;
  }
  // Null until the skin category has been made.
  ZuliDressSkinCategoryItemPackData* SkinCategoryData() const { return mSkinCategoryData.get(); }
  const ZuliDressGlobalCatetoryInfo* GetDressCategoryInfo(const std::string& category) const;
  ZuliUIDressCategoryData* DressUICategoryData(const std::string& name) const;
  // One basic item of each basic category, drawn at random.
  StyleItems DressRandomInitStyleItemDatas() const;
  // Null when the catalogue has no basic skin.
  ZuliDressSkinCategoryItemData* DressRandomInitSkinItemData() const;
  bool ShouldShowDressedEffect(const std::string& category, bool& looped) const;
  // Only membership counts here; there is no loop setting as there is for the dressed effect.
  bool ShouldShowPhotoDressedEffect(const std::string& category) const {
    return mLightEffectCategoriesByPhoto.contains(category);
  }

  // The item bundles, by name alone
  Table<ZuliAssetBundleUiAtlasAssetRefData>& LoadedUiAtlasBundleDatas() { return mLoadedUiAtlasBundleDatas; }
  Table<ZuliDressModelBundleRefData>& LoadedModelBundleDatas() { return mLoadedModelBundleDatas; }
  // Keyed by the shader's name, not by the name of the bundle file.
  Table<ZuliAssetBundleMaterialAssetRefData>& LoadedMaterialBundleDatas() { return mLoadedMaterialBundleDatas; }
  Table<ZuliDressTextureBundleRefData>& LoadedTextureBundleDatas() { return mLoadedTextureBundleDatas; }
  // Unload the item bundles that nobody uses, and forget them.
  void CleanAllUnusedUiAtlasDatas();
  void CleanAllUnusedModelDatas();

 private:
  // Holds references, not copies, so the strings that it is made from must outlive it. The
  // constants of ZuliDressAssetHelper do.
  struct PackKind {
    const std::string& directory;
    const std::string& extension;
  };

  // The body is in the .cpp file, which is enough because this private template is used from there
  // alone.
  template <class Ref>
  void BuildPackTable(Table<Ref>& table, bool& built, const std::vector<ZuliDressGlobalItemInfo>& entries,
                      const std::string& baseUrl, PackKind kind);
  std::string PackUrl(const ZuliDressGlobalItemInfo& entry, const std::string& baseUrl, PackKind kind) const;
  void LinkSlots(OrderedMap<std::string, const ZuliDressSlotItemInfo*>& slots) const;
  void LinkCategories(const OrderedMap<std::string, const ZuliDressSlotItemInfo*>& slots);
  void LinkStyleItems(const OrderedMap<std::string, const ZuliDressSlotItemInfo*>& slots);
  void LinkStyleItem(const ZuliDressStyleItemInfo& record, ZuliDressIconPackBundleRefData& pack,
                     const OrderedMap<std::string, const ZuliDressSlotItemInfo*>& slots,
                     OrderedMap<std::string, std::unique_ptr<ZuliDressSuitData>>& suits);
  void LinkModel(ZuliDressStyleCategoryItemData& item, const ZuliDressStyleItemInfo& record, int packId,
                 const OrderedMap<std::string, const ZuliDressSlotItemInfo*>& slots);
  void LinkSkins();

  // Bits of AssetDataInitFlag. It is a plain unsigned because an enum class has no built-in "|=".
  unsigned mAssetDataInited = 0;
  Table<ZuliAssetBundleUiAtlasAssetRefData> mLoadedUiAtlasBundleDatas;
  Table<ZuliDressModelBundleRefData> mLoadedModelBundleDatas;
  Table<ZuliAssetBundleMaterialAssetRefData> mLoadedMaterialBundleDatas;
  // As with the other item tables, packs that name the same item share one entry, whose address
  // and version come from the pack that asked first.
  Table<ZuliDressTextureBundleRefData> mLoadedTextureBundleDatas;
  std::unique_ptr<ZuliDressPackInfoBaseBundleRefData> mGlobalPackBundleData;
  Table<ZuliDressIconPackBundleRefData> mStylePackBundleDatas;
  Table<ZuliDressIconPackBundleRefData> mSkinPackBundleDatas;
  Table<ZuliDressPackInfoBaseBundleRefData> mSlotPackBundleDatas;
  Table<ZuliDressModelPackBundleRefData> mModelPackBundleDatas;
  Table<ZuliDressTextureBundleRefData> mBackgroundBundleDatas;
  // Kept apart from the tables because an empty table does not prove that it was never built: the
  // index may list no entry of that kind.
  bool mStyleTableBuilt = false, mSkinTableBuilt = false, mSlotTableBuilt = false, mModelTableBuilt = false,
       mBackgroundTableBuilt = false;
  OrderedMap<std::string, std::unique_ptr<ZuliDressStyleCategoryItemPackData>> mStyleCategoryDatas;
  std::unique_ptr<ZuliDressSkinCategoryItemPackData> mSkinCategoryData;
  OrderedMap<std::string, std::shared_ptr<ZuliUIDressCategoryData>> mUICategoryDatas;
  // Keyed by the pack's record first, so suits of the same name in different packs stay apart.
  OrderedMap<const ZuliDressStylePackInfo*, OrderedMap<std::string, std::unique_ptr<ZuliDressSuitData>>> mSuitDatas;
  // Category to items. The pointers here and in the skin list below own nothing.
  OrderedMap<std::string, StyleItems> mBasicCategoryStyleItemDatas;
  std::vector<ZuliDressSkinCategoryItemData*> mBasicSkinItemDatas;
  OrderedMap<std::string, bool> mLightEffectCategoriesByDressed;
  tsl::ordered_set<std::string> mLightEffectCategoriesByPhoto;
  IdleAnimSet mRoleAvailableIdleAnimPlayerData;
};

}  // namespace glimmora::ZuliCommon::DressOrganization
