// The store's linking pass, which makes the catalogue of categories, items, suits and skins from the loaded packs.
// Every broken link is logged and left empty, and the pass goes on.
#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

using Slots = OrderedMap<std::string, const ZuliDressSlotItemInfo*>;

std::string StoreName() { return FullTypeName(typeid(ZuliDressAssetManager)); }

const ZuliDressSlotItemInfo* FindSlot(const Slots& slots, const std::string& name) {
  const auto found = slots.find(name);
  return found == slots.end() ? nullptr : found->second;
}

// Takes the first match, which agrees with the rule in WarnRepeatedNames. The result points into
// the vector, so it lasts only as long as the pack's record does.
template <class Record>
const Record* FindByName(const std::vector<Record>& records, const std::string& name) {
  for (const Record& record : records) {
    if (record.name == name) return &record;
  }
  return nullptr;
}

// Warns about the records of a pack whose names repeat; the first of each name counts.
template <class Record>
void WarnRepeatedNames(const std::vector<Record>& records, std::string_view kind, const std::string& pack) {
  tsl::ordered_set<std::string> seen;
  for (const Record& record : records) {
    if (!seen.insert(record.name).second) {
      LogWarning("{}->CreatePackDataRelationships: {} [{}] already EXISTS in model pack [{}]!", StoreName(), kind,
                 record.name, pack);
    }
  }
}

}  // namespace

// The order matters: categories and items look their slots up in the table that LinkSlots fills,
// style items are added to categories that must exist by then, and LinkSkins fills the skin
// category that LinkCategories makes. The slot table is dropped at the end, but the links stay
// good because they point at the records inside the packs.
void ZuliDressAssetManager::CreatePackDataRelationships() {
  Slots slots;
  LinkSlots(slots);
  LinkCategories(slots);
  // Model packs are checked once here, because LinkModel searches them anew for each style item
  // and would otherwise repeat the warning. A pack without a record is passed over quietly;
  // LinkModel reports it for each item that names it.
  for (auto& [name, pack] : mModelPackBundleDatas) {
    if (const auto* info = pack->ModelPackInfo()) {
      WarnRepeatedNames(info->items, "model item info", info->Name());
      WarnRepeatedNames(info->assets, "model asset item info", info->Name());
    }
  }
  LinkStyleItems(slots);
  LinkSkins();
}

void ZuliDressAssetManager::LinkSlots(Slots& slots) const {
  for (const auto& [name, pack] : mSlotPackBundleDatas) {
    const auto* info = pack->PackInfoAs<ZuliDressSlotPackInfo>();
    if (!info) {
      LogWarning("{}->CreatePackDataRelationships: slot pack [{}] holds no slot pack info!", StoreName(), name);
      continue;
    }
    for (const ZuliDressSlotItemInfo& slot : info->items) {
      // Slot names are shared by all slot packs. The emplace keeps the slot found first, so the
      // order of the packs decides which one counts.
      if (!slots.emplace(slot.name, &slot).second) {
        LogWarning("{}->CreatePackDataRelationships: slot info [{}] already EXISTS in slotInfos!", StoreName(),
                   slot.name);
      }
    }
  }
}

void ZuliDressAssetManager::LinkCategories(const Slots& slots) {
  mStyleCategoryDatas.clear();
  // Made before the index is looked at, so that LinkSkins has a category to fill even without one.
  // Without an index there are no style categories, and LinkStyleItem then turns every style item
  // away.
  mSkinCategoryData = std::make_unique<ZuliDressSkinCategoryItemPackData>();
  const ZuliDressGlobalInfo* index = GlobalPackInfo();
  if (!index) return;
  for (const ZuliDressGlobalCatetoryInfo& record : index->categoryInfos) {
    if (mStyleCategoryDatas.contains(record.name)) {
      LogWarning("{}->CreatePackDataRelationships: category info [{}] already EXISTS in mStyleCategoryDatas!",
                 StoreName(), record.name);
      continue;
    }
    auto category = std::make_unique<ZuliDressStyleCategoryItemPackData>(&record);
    // An empty slot name is a valid choice and gives no warning; items of the category then get a
    // slot only from their model asset.
    if (!record.linkedSlot.empty()) {
      category->LinkedSlotItemInfo = FindSlot(slots, record.linkedSlot);
      if (!category->LinkedSlotItemInfo) {
        LogWarning("{}->CreatePackDataRelationships: category data [{}] can NOT link to slot [{}]!", StoreName(),
                   record.name, record.linkedSlot);
      }
    }
    mStyleCategoryDatas[record.name] = std::move(category);
  }
}

// Both tables refer to items of the categories that LinkCategories has just replaced, so they are
// emptied before new items go in.
void ZuliDressAssetManager::LinkStyleItems(const Slots& slots) {
  mBasicCategoryStyleItemDatas.clear();
  mSuitDatas.clear();
  for (auto& [name, pack] : mStylePackBundleDatas) {
    const auto* info = pack->PackInfoAs<ZuliDressStylePackInfo>();
    if (!info) {
      LogWarning("{}->CreatePackDataRelationships: style pack [{}] holds no style pack info!", StoreName(), name);
      continue;
    }
    // Suits are kept per style pack: a suit name used in two packs makes two separate suits, each
    // with only the members from its own pack.
    auto& suits = mSuitDatas[info];
    for (const ZuliDressStyleItemInfo& record : info->items) LinkStyleItem(record, *pack, slots, suits);
  }
}

void ZuliDressAssetManager::LinkStyleItem(const ZuliDressStyleItemInfo& record, ZuliDressIconPackBundleRefData& pack,
                                          const Slots& slots,
                                          OrderedMap<std::string, std::unique_ptr<ZuliDressSuitData>>& suits) {
  ZuliDressStyleCategoryItemPackData* category = StyleCategoryData(record.category);
  if (!category) {
    LogWarning("{}->CreatePackDataRelationships: style item data for [{}-{}]  can NOT add to category data [{}]!",
               StoreName(), pack.PackId(), record.id, record.category);
    return;
  }
  // Item names are unique over the catalogue: a second item of the name in another category is left out.
  for (const auto& [other, data] : mStyleCategoryDatas) {
    // The item's own category is left out of the search, since AddItemData deals with a name that
    // is already there by giving back the existing item.
    if (data.get() != category && data->ItemDatas.contains(record.name)) {
      LogWarning(
          "{}->CreatePackDataRelationships: style item data for [{}-{}] is left out: [{}] is already an item "
          "of category [{}]!",
          StoreName(), pack.PackId(), record.id, record.name, other);
      return;
    }
  }
  auto* item = category->AddItemData<ZuliDressStyleCategoryItemData>(&record, &pack);
  LinkModel(*item, record, pack.PackId(), slots);
  if (record.isBasic) mBasicCategoryStyleItemDatas[record.category].emplace(record.name, item);
  for (const std::string& suitName : record.inSuits) {
    // The lookup makes an empty place for a new suit name, which is filled at its first mention.
    // Two items of the pack that both name "spring" therefore end up in one suit, and AddItem also
    // enters that suit in each item's list.
    auto& suit = suits[suitName];
    if (!suit) suit = std::make_unique<ZuliDressSuitData>(suitName);
    suit->AddItem(item);
  }
}

// Follows a chain in which each step needs the one before: model pack, model item, model asset,
// slot. A break returns early and leaves the later links null, so IsLinkedToModel answers false.
// Such an item gets no slot either, not even its category's, and StyleItemIsCompatible then lets
// it go with everything.
void ZuliDressAssetManager::LinkModel(ZuliDressStyleCategoryItemData& item, const ZuliDressStyleItemInfo& record,
                                      int packId, const Slots& slots) {
  const auto pack = mModelPackBundleDatas.find(record.modelPack);
  if (pack == mModelPackBundleDatas.end() || !pack->second->ModelPackInfo()) {
    LogWarning("{}->CreatePackDataRelationships: style item data for [{}-{}]  can NOT link to model pack [{}]!",
               StoreName(), packId, record.id, record.modelPack);
    return;
  }
  item.linkedModelPackBundleData = pack->second.get();
  const ZuliDressModelPackInfo& info = *pack->second->ModelPackInfo();
  item.linkedModelItemInfo = FindByName(info.items, record.modelItem);
  if (!item.linkedModelItemInfo) {
    LogWarning("{}->CreatePackDataRelationships: style item data for [{}-{}]  can NOT link to model item [{}, {}]!",
               StoreName(), packId, record.id, record.modelPack, record.modelItem);
    return;
  }
  const std::string& assetName = item.linkedModelItemInfo->assetName;
  item.linkedAssetItemInfo = FindByName(info.assets, assetName);
  if (!item.linkedAssetItemInfo) {
    LogWarning(
        "{}->CreatePackDataRelationships: style item data for [{}-{}]  can NOT link to model asset item [{}, {}]!",
        StoreName(), packId, record.id, record.modelPack, assetName);
    return;
  }
  const std::string& slotName = item.linkedAssetItemInfo->linkedSlot;
  if (!slotName.empty()) {
    item.linkedSlotItemInfo = FindSlot(slots, slotName);
    if (!item.linkedSlotItemInfo) {
      LogWarning("{}->CreatePackDataRelationships: style item data for [{}-{}] can NOT link to slot [{}]!", StoreName(),
                 packId, record.id, slotName);
    }
  }
  // The asset's own slot comes first, and the category's slot fills in when the asset names none
  // or an unknown one. With asset slot "hand" and category slot "arm" the item takes "hand"; with
  // no asset slot it takes "arm". The category is there, because LinkStyleItem has already
  // returned for an unknown one.
  if (!item.linkedSlotItemInfo) item.linkedSlotItemInfo = StyleCategoryData(record.category)->LinkedSlotItemInfo;
}

void ZuliDressAssetManager::LinkSkins() {
  mBasicSkinItemDatas.clear();
  for (auto& [name, pack] : mSkinPackBundleDatas) {
    const auto* info = pack->PackInfoAs<ZuliDressSkinPackInfo>();
    if (!info) {
      LogWarning("{}->CreatePackDataRelationships: skin pack [{}] holds no skin pack info!", StoreName(), name);
      continue;
    }
    for (const ZuliDressSkinItemInfo& record : info->items) {
      // Skins of all packs share one category, so a repeated name gives back the item made first,
      // with its first record and pack.
      auto* skin = mSkinCategoryData->AddItemData<ZuliDressSkinCategoryItemData>(&record, pack.get());
      if (record.isBasic) mBasicSkinItemDatas.push_back(skin);
    }
  }
  if (mBasicSkinItemDatas.empty()) {
    LogWarning("{}->CreatePackDataRelationships: the catalogue holds no basic skin!", StoreName());
  }
}

}  // namespace glimmora::ZuliCommon::DressOrganization
