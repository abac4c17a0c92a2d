/*
 * Lets catalogue entries answer for themselves: their log text, their icon's mark, their skins,
 * and how far a suit is worn. A style item passes each dressing change on to its suits, and each
 * suit keeps a set of wearers per member, from which it tells whether one character wears them
 * all. Suits and items point at each other, and AddItem sets both directions.
 */
#include "ZuliCommon/DressOrganization/ZuliDressCatalogue.h"

#include <fmt/format.h>

#include <algorithm>

#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"

namespace glimmora::ZuliCommon::DressOrganization {

std::string ZuliDressIconCategoryItemData::ToString() const {
  return "[DressCategoryIconItemData]: itemInfo: " + itemInfo->ToString();
}

void ZuliDressIconCategoryItemData::SelectIcon(bool selected) const {
  if (IZuliUIDressIconWidget* icon = LinkedIcon()) icon->SetSelected(selected);
}

bool ZuliDressStyleCategoryItemData::ContainSkin(const std::string& skinName) const {
  if (!linkedModelItemInfo) return false;
  const auto& skins = linkedModelItemInfo->materialInfo.skinNames;
  return std::ranges::find(skins, skinName) != skins.end();
}

// Needs the model item even for an additional item. With shader "cloth", an additional item whose
// linkedAsset is "coat" gives "cloth_coat", the same key as a main item whose own asset is "coat".
std::string ZuliDressStyleCategoryItemData::HolderKey() const {
  const std::string& asset = IsAdditional() ? linkedAssetItemInfo->linkedAsset : linkedModelItemInfo->assetName;
  return linkedModelItemInfo->materialInfo.shaderName + "_" + asset;
}

void ZuliDressStyleCategoryItemData::LinkedSuitsDressed(bool dressed, SuitWearer wearer) const {
  for (ZuliDressSuitData* suit : linkedSuitDatas) suit->ItemDressed(this, dressed, wearer);
}

// The first item recorded under a name stays until UnuseByStyleItem removes it; a null item is
// ignored.
void ZuliDressSkinCategoryItemData::UseByStyleItem(const std::string& itemName, ZuliDressStyleCategoryItemData* item) {
  if (item && !usedByStyleItems.contains(itemName) && item->ContainSkin(itemInfo->name)) {
    usedByStyleItems.emplace(itemName, item);
  }
}

// Adding a member again returns early, so the wearers recorded for it are kept.
void ZuliDressSuitData::AddItem(ZuliDressStyleCategoryItemData* item) {
  if (!item || containStyleItems.contains(item)) return;
  containStyleItems.emplace(item, std::set<SuitWearer>());
  if (std::ranges::find(item->linkedSuitDatas, this) == item->linkedSuitDatas.end()) {
    item->linkedSuitDatas.push_back(this);
  }
}

void ZuliDressSuitData::ItemDressed(const ZuliDressStyleCategoryItemData* item, bool dressed, SuitWearer wearer) {
  auto member = containStyleItems.find(item);
  if (member == containStyleItems.end()) return;
  if (dressed) {
    member.value().insert(wearer);
  } else {
    // Only this character is taken out; others may still wear the same item.
    member.value().erase(wearer);
  }
}

// A suit without members counts as fully worn.
bool ZuliDressSuitData::AllItemIsDressed(SuitWearer wearer) const {
  return std::ranges::all_of(containStyleItems, [&](const auto& member) { return member.second.contains(wearer); });
}

std::string ZuliDressSuitData::ToString() const {
  std::string text = "[DressSuitData]: " + name + "\n";
  for (const auto& [item, wearers] : containStyleItems) {
    text += fmt::format("[{}, {}], ", item->StyleItemInfo().modelItem, wearers.empty() ? "False" : "True");
  }
  return text;
}

std::string ZuliDressCategoryItemPackData::ToString() const {
  std::string text = fmt::format("{}: info - {{{}}}, item ({}) ----------\n", FullTypeName(typeid(*this)),
                                 Info ? Info->ToString() : "", ItemDatas.size());
  for (const auto& [name, item] : ItemDatas) text += name + " - " + item->ToString() + "\n";
  return text;
}

// No value means that the button names no category, while an empty list means that none of its
// names was found.
std::optional<std::vector<ZuliDressCategoryItemPackData*>> ZuliUIDressStyleCategoryData::CategoryItemPackDatas() const {
  if (Categories.empty()) return std::nullopt;
  std::vector<ZuliDressCategoryItemPackData*> datas;
  const ZuliDressAssetManager& store = ZuliDressAssetManager::SharedManager();
  for (const std::string& name : Categories) {
    if (auto* category = store.StyleCategoryData(name)) {
      datas.push_back(category);
    } else {
      LogWarning("{}->CategoryItemPackDatas: can NOT found style category [{}]!", FullTypeName(typeid(*this)), name);
    }
  }
  return datas;
}

}  // namespace glimmora::ZuliCommon::DressOrganization
