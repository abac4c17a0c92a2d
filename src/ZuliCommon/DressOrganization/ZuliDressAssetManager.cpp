/*
 * Loads the wardrobe's catalogue and answers questions about what was linked from it. Loading is
 * driven by polling: a progress call builds the table it can, asks the references in it and
 * thereby starts missing downloads, so callers go on asking until they read 1. The index has to
 * come first, because the pack and background tables are filled from it, once. Item bundles live
 * in separate tables that the packs fill and the clean-up calls empty. The game's settings are
 * stored beside them, and each kind sets its own bit in one mask.
 */
#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"

#include "ZuliCommon/DressOrganization/ZuliDressAssetHelper.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

using GlobalCommon::ZuliPlatformSpecialSettings;
namespace helper = ZuliDressAssetHelper;

// Stands in for the version of the index and of embedded entries; an embedded entry's own version
// number is not used.
constexpr int kNoCache = -1;
// How an item's load is shared out: its textures up to this, then its material, then its model.
constexpr float kTexturesShare = 0.6f;
// The model takes what is left: 1 - 0.6 - 0.1 = 0.3.
constexpr float kMaterialShare = 0.1f;

std::string StoreName() { return FullTypeName(typeid(ZuliDressAssetManager)); }

// The summed progress of a table's references, which starts every load that is missing.
template <class Table>
float TableProgress(Table& table) {
  float sum = 0;
  for (auto& [name, ref] : table) sum += ref->DownloadProgress();
  const auto count = static_cast<float>(table.size());
  // Three references at 1, 1 and 0.4 give 2.4 / 3 = 0.8. An empty table gives 1, because 0 is not
  // below 0, so the division by zero is never reached.
  return sum < count ? sum / count : 1;
}

// An entry is removed once its bundle is unloaded; a later ask makes it again.
template <class Table>
void CleanTable(Table& table) {
  // Erasing within the loop would invalidate the iteration, so the names are collected first.
  std::vector<std::string> cleaned;
  for (auto& [name, ref] : table) {
    if (ref->CleanAllUnusedDatas()) cleaned.push_back(name);
  }
  for (const std::string& name : cleaned) table.erase(name);
}

}  // namespace

ZuliDressAssetManager::~ZuliDressAssetManager() = default;

ZuliDressAssetManager& ZuliDressAssetManager::SharedManager() { return Shared<ZuliDressAssetManager>(); }

void ZuliDressAssetManager::AddUICategoryData(std::shared_ptr<ZuliUIDressCategoryData> data) {
  // Null data is ignored and leaves the flag unset.
  if (!data) return;
  // std::move is only a cast, so data->Name can still be read for the key; the assignment empties
  // the pointer afterwards. A repeated name replaces the earlier data.
  mUICategoryDatas[data->Name] = std::move(data);
  // The first category already sets this bit, so it means that at least one was added, not that
  // all were.
  mAssetDataInited |= static_cast<unsigned>(AssetDataInitFlag::UICategoryDataInited);
}

void ZuliDressAssetManager::InitLightEffectCategoryConfigurationDatas(OrderedMap<std::string, bool> byDressed,
                                                                      tsl::ordered_set<std::string> byPhoto) {
  // Both sets are replaced as a whole, so a second call does not add to the first.
  mLightEffectCategoriesByDressed = std::move(byDressed);
  mLightEffectCategoriesByPhoto = std::move(byPhoto);
  mAssetDataInited |= static_cast<unsigned>(AssetDataInitFlag::LightEffectDataInited);
}

void ZuliDressAssetManager::InitRoleAnimationConfigurationDatas(IdleAnimSet data) {
  mRoleAvailableIdleAnimPlayerData = std::move(data);
  mAssetDataInited |= static_cast<unsigned>(AssetDataInitFlag::AnimationDataInited);
}

float ZuliDressAssetManager::GlobalDataProgress() {
  // The reference is made at the first ask and kept, so later asks poll the same download.
  if (!mGlobalPackBundleData) {
    const std::string url = ZuliPlatformSpecialSettings::AssetEmbeddedRootUrl() + helper::DressBundleInfoDirectory +
                            helper::DressBundleInfoName + helper::DressBundleInfoExtension;
    mGlobalPackBundleData = std::make_unique<ZuliDressPackInfoBaseBundleRefData>(*this, url, kNoCache);
  }
  // Capped so that callers can compare with 1 even if the reference reports more.
  return std::min(mGlobalPackBundleData->DownloadProgress(), 1.f);
}

const ZuliDressGlobalInfo* ZuliDressAssetManager::GlobalPackInfo() const {
  // Starts no load itself: before the first GlobalDataProgress call there is no reference to look
  // into.
  return mGlobalPackBundleData ? mGlobalPackBundleData->PackInfoAs<ZuliDressGlobalInfo>() : nullptr;
}

std::string ZuliDressAssetManager::PackUrl(const ZuliDressGlobalItemInfo& entry, const std::string& baseUrl,
                                           PackKind kind) const {
  // An embedded entry lies in its kind's directory below the embedded root. Any other lies below
  // the base address from the index, which must bring its own final "/", because AddressBelow adds
  // none.
  const std::string root =
      entry.embedded ? ZuliPlatformSpecialSettings::AssetEmbeddedRootUrl() + kind.directory : baseUrl;
  return helper::AddressBelow(root, entry.path + kind.extension);
}

// Makes a reference for each entry, under its name. An entry whose name repeats, or whose path could leave its
// folder, breaks the catalogue's rules and is left out.
template <class Ref>
void ZuliDressAssetManager::BuildPackTable(Table<Ref>& table, bool& built,
                                           const std::vector<ZuliDressGlobalItemInfo>& entries,
                                           const std::string& baseUrl, PackKind kind) {
  // The flag is set only once the index is there, so an early ask leaves the table open for a
  // later one. After that the table is not built again.
  if (built) return;
  const ZuliDressGlobalInfo* index = GlobalPackInfo();
  if (!index) return;
  built = true;
  for (const ZuliDressGlobalItemInfo& entry : entries) {
    // The first entry of a repeated name wins. A path is checked here because PackUrl joins it
    // unchecked.
    if (table.contains(entry.name) || !helper::IsSafeBundlePath(entry.path)) {
      LogWarning(
          "{}->BuildPackTable: entry [{}] with path [{}] is left out: its name repeats or its path is no plain "
          "path below its folder.",
          StoreName(), entry.name, entry.path);
      continue;
    }
    const int version = entry.embedded ? kNoCache : entry.version;
    // Only icon packs take the entry's id. A plain if would have to compile both calls for each
    // kind of reference.
    if constexpr (std::is_same_v<Ref, ZuliDressIconPackBundleRefData>) {
      table[entry.name] = std::make_unique<Ref>(*this, PackUrl(entry, baseUrl, kind), version, entry.id);
    } else {
      table[entry.name] = std::make_unique<Ref>(*this, PackUrl(entry, baseUrl, kind), version);
    }
  }
}

// Ask this once GlobalPackInfo is not null. Before that the table is empty and the result is 1,
// which then says nothing about loading. The skin, slot and model calls below follow the same
// pattern.
float ZuliDressAssetManager::StylePackDatasProgress() {
  if (const auto* index = GlobalPackInfo()) {
    BuildPackTable(mStylePackBundleDatas, mStyleTableBuilt, index->stylePackInfos, index->stylePackBaseUrl,
                   {helper::DressBundleStylePackDirectory, helper::DressBundleInfoExtension});
  }
  return TableProgress(mStylePackBundleDatas);
}

float ZuliDressAssetManager::SkinPackDatasProgress() {
  if (const auto* index = GlobalPackInfo()) {
    BuildPackTable(mSkinPackBundleDatas, mSkinTableBuilt, index->skinPackInfos, index->skinPackBaseUrl,
                   {helper::DressBundleSkinPackDirectory, helper::DressBundleInfoExtension});
  }
  return TableProgress(mSkinPackBundleDatas);
}

float ZuliDressAssetManager::SlotPackDatasProgress() {
  if (const auto* index = GlobalPackInfo()) {
    BuildPackTable(mSlotPackBundleDatas, mSlotTableBuilt, index->slotPackInfos, index->slotPackBaseUrl,
                   {helper::DressBundleSlotPackDirectory, helper::DressBundleInfoExtension});
  }
  return TableProgress(mSlotPackBundleDatas);
}

float ZuliDressAssetManager::ModelPackDatasProgress() {
  if (const auto* index = GlobalPackInfo()) {
    BuildPackTable(mModelPackBundleDatas, mModelTableBuilt, index->modelPackInfos, index->modelPackBaseUrl,
                   {helper::DressBundleModelPackDirectory, helper::DressBundleModelExtension});
  }
  return TableProgress(mModelPackBundleDatas);
}

// Only makes the references. Unlike the pack calls, it asks none of them for progress. Without the
// index it returns the table still empty and tries again next time.
ZuliDressAssetManager::Table<ZuliDressTextureBundleRefData>& ZuliDressAssetManager::BackgroundBundleDatas() {
  const ZuliDressGlobalInfo* index = GlobalPackInfo();
  if (mBackgroundTableBuilt || !index) return mBackgroundBundleDatas;
  mBackgroundTableBuilt = true;
  const std::string suffix =
      ZuliPlatformSpecialSettings::IsLowEndDevice() ? ZuliPlatformSpecialSettings::LowEndDeviceAssetSuffix() : "";
  for (const ZuliDressGlobalItemInfo& entry : index->bgInfos) {
    if (mBackgroundBundleDatas.contains(entry.name) || !helper::IsSafeBundlePath(entry.path)) {
      LogWarning("{}->BackgroundBundleDatas: background [{}] with path [{}] is left out.", StoreName(), entry.name,
                 entry.path);
      continue;
    }
    const std::string root =
        entry.embedded ? ZuliPlatformSpecialSettings::AssetEmbeddedRootUrl() + helper::DressBundleBackgroundDirectory
                       : index->bgBaseUrl;
    // The suffix goes between path and extension: "park" with a suffix "_x" gives "park_x.texab".
    // It applies to embedded and remote backgrounds alike.
    const std::string file = std::string(entry.path).append(suffix).append(helper::DressBundleTextureExtension);
    const std::string url = helper::AddressBelow(root, file);
    mBackgroundBundleDatas[entry.name] =
        std::make_unique<ZuliDressTextureBundleRefData>(url, entry.embedded ? kNoCache : entry.version);
  }
  return mBackgroundBundleDatas;
}

std::vector<std::string> ZuliDressAssetManager::StyleItemMaterialTextureNames(const ZuliDressMaterialInfo& info,
                                                                              const std::string& skinName) {
  // The common textures come first, then those of the skin. A skin without its own record adds
  // none, and a name in both lists stays in twice.
  std::vector<std::string> names = info.commonPropertyInfo.textures;
  if (const auto* skin = info.SkinPropertyInfo(skinName))
    names.insert(names.end(), skin->textures.begin(), skin->textures.end());
  return names;
}

// Textures first, then the material, then the model. An item that cannot be worn has nothing to wait for.
float ZuliDressAssetManager::StyleItemProgress(const ZuliDressStyleCategoryItemData& item,
                                               const std::string& skinName) {
  if (!item.IsLinkedToModel()) return 1;
  ZuliDressModelPackBundleRefData& pack = *item.linkedModelPackBundleData;
  const ZuliDressMaterialInfo& material = item.linkedModelItemInfo->materialInfo;
  const auto names = StyleItemMaterialTextureNames(material, skinName);
  int loaded = 0;
  // Goes through all the names instead of stopping at the first missing one, so that the loads can
  // run side by side.
  for (const std::string& name : names) loaded += pack.IsTextureLoaded(name) ? 1 : 0;
  const float share =
      names.empty() ? kTexturesShare : kTexturesShare * static_cast<float>(loaded) / static_cast<float>(names.size());
  if (loaded < static_cast<int>(names.size())) return share;
  // An additional item sits on the mesh of a main item, so it waits for no material or model of
  // its own.
  if (item.IsAdditional()) return 1;
  if (!pack.IsMaterialLoaded(material.shaderName)) return share;
  // Reaches 0.6 + 0.1 = 0.7 while only the model is missing, then 1.
  return pack.IsModelLoaded(item.linkedAssetItemInfo->name) ? 1 : share + kMaterialShare;
}

ZuliDressStyleCategoryItemPackData* ZuliDressAssetManager::StyleCategoryData(const std::string& category) const {
  const auto found = mStyleCategoryDatas.find(category);
  return found == mStyleCategoryDatas.end() ? nullptr : found->second.get();
}

const ZuliDressGlobalCatetoryInfo* ZuliDressAssetManager::GetDressCategoryInfo(const std::string& category) const {
  const auto* data = StyleCategoryData(category);
  // Null either for an unknown category or for one whose data carries no record.
  return data ? data->Info : nullptr;
}

ZuliUIDressCategoryData* ZuliDressAssetManager::DressUICategoryData(const std::string& name) const {
  const auto found = mUICategoryDatas.find(name);
  return found == mUICategoryDatas.end() ? nullptr : found->second.get();
}

ZuliDressAssetManager::StyleItems ZuliDressAssetManager::DressRandomInitStyleItemDatas() const {
  StyleItems outfit;
  for (const auto& [category, items] : mBasicCategoryStyleItemDatas) {
    // An empty category has nothing to pick from, so the outfit can hold fewer items than there
    // are categories.
    if (items.empty()) continue;
    ZuliDressStyleCategoryItemData* item = RandomPick(items).second;
    // Keyed by the item's name, not by its category.
    outfit[item->Name()] = item;
  }
  return outfit;
}

ZuliDressSkinCategoryItemData* ZuliDressAssetManager::DressRandomInitSkinItemData() const {
  return mBasicSkinItemDatas.empty() ? nullptr : RandomPick(mBasicSkinItemDatas);
}

bool ZuliDressAssetManager::ShouldShowDressedEffect(const std::string& category, bool& looped) const {
  const auto found = mLightEffectCategoriesByDressed.find(category);
  // Written in both cases, so the caller need not set it first: an unlisted category gives false
  // here and false as the result.
  looped = found != mLightEffectCategoriesByDressed.end() && found->second;
  return found != mLightEffectCategoriesByDressed.end();
}

void ZuliDressAssetManager::CleanAllUnusedUiAtlasDatas() { CleanTable(mLoadedUiAtlasBundleDatas); }

// An entry that reports itself cleaned is destroyed, so a plain pointer to a reference from these
// tables must not be kept across this call.
void ZuliDressAssetManager::CleanAllUnusedModelDatas() {
  CleanTable(mLoadedTextureBundleDatas);
  CleanTable(mLoadedMaterialBundleDatas);
  CleanTable(mLoadedModelBundleDatas);
}

}  // namespace glimmora::ZuliCommon::DressOrganization
