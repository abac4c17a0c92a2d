// What the scenes queue for the selected character, how the queue is settled, and what they ask of the outfit.
#include <algorithm>

#include "ZuliCommon/DressOrganization/ZuliDressClashes.h"
#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// The getters below return references, so with no character selected they need an empty map that
// outlives the call; a temporary would leave the caller with a dangling reference.
const StyleItemMap kNoItems;
const LinkedRendererMap kNoRenderers;

bool Clash(const ZuliDressStyleCategoryItemData& first, const ZuliDressStyleCategoryItemData& second) {
  return !StyleItemIsCompatible(first, second);
}

}  // namespace

// Returns the selected character's own map, not a copy, so a reference kept across
// `UpdateStyleItems` shows the changes that the update makes.
const StyleItemMap& ZuliDressController::CurrStyleItemDatas() const {
  return mSelected ? mSelected->currStyleItemDatas : kNoItems;
}

const StyleItemMap& ZuliDressController::WillAddedStyleItemDatas() const {
  return mSelected ? mSelected->willAddedStyleItemDatas : kNoItems;
}

const StyleItemMap& ZuliDressController::WillRemovedStyleItemDatas() const {
  return mSelected ? mSelected->willRemovedStyleItemDatas : kNoItems;
}

const LinkedRendererMap& ZuliDressController::DressedSytleItemLinkedRenderers() const {
  return mSelected ? mSelected->dressedSytleItemLinkedRenderers : kNoRenderers;
}

ZuliDressSkinCategoryItemData* ZuliDressController::CurrSkinItemData() const {
  return mSelected ? mSelected->currSkinItemData : nullptr;
}

void ZuliDressController::PrepareAddStyleItem(const std::string& pName, ZuliDressStyleCategoryItemData* pData) {
  if (mSelected && pData) mSelected->willAddedStyleItemDatas.emplace(pName, pData);
}

void ZuliDressController::removePrepareAddStyleItem(const std::string& pName) {
  if (mSelected) mSelected->willAddedStyleItemDatas.erase(pName);
}

// Only what is worn can be taken off: an item that is not worn holds nothing to give back.
void ZuliDressController::PrepareRemoveStyleItem(const std::string& pName, ZuliDressStyleCategoryItemData* pData) {
  if (mSelected && pData && StyleItemIsDressed(pName)) mSelected->willRemovedStyleItemDatas.emplace(pName, pData);
}

// Queues the worn items that belong to the category and leaves the others alone. The loop reads
// the worn map and writes only to the removal queue, so it never changes what it iterates over.
void ZuliDressController::PrepareRemoveStyleItemsByUICategory(const ZuliUIDressCategoryData* pUICategoryData) {
  if (!mSelected || !pUICategoryData || pUICategoryData->Categories.empty()) return;
  for (const auto& [name, item] : mSelected->currStyleItemDatas) {
    if (pUICategoryData->HasCategory(item->StyleItemInfo().category)) PrepareRemoveStyleItem(name, item);
  }
}

// Picks at most one item from each style category shown in the panel, then compares the picks with
// what is worn. It only fills the queues: picks may still clash with each other, which
// `CheckCompatibilityForWillAddedStyleItems` settles during the update.
void ZuliDressController::PrepareRandomStyleItems() {
  if (!mSelected) return;
  for (const auto& [uiName, uiCategory] : mAssetManager->DressUICategoryDatas()) {
    if (!dynamic_cast<const ZuliUIDressStyleCategoryData*>(uiCategory.get()) || !uiCategory->ShouldShowInPanel()) {
      continue;
    }
    for (const std::string& name : uiCategory->Categories) {
      const ZuliDressStyleCategoryItemPackData* category = mAssetManager->StyleCategoryData(name);
      if (!category) continue;
      // The chance that the category is left out. With 0.3, a draw of 0.2 skips it and a draw of
      // 0.5 goes on to pick an item. Zero, or a category without info, never skips; the `> 0` test
      // matters because a draw of exactly 0 would otherwise pass the comparison.
      const float optional = category->Info ? category->Info->optionalProbability : 0;
      if (optional > 0 && optional >= RandomFloat(0, 1)) continue;
      if (category->ItemDatas.empty()) continue;
      auto* item = dynamic_cast<ZuliDressStyleCategoryItemData*>(RandomPick(category->ItemDatas).second.get());
      if (item) PrepareAddStyleItem(item->Name(), item);
    }
  }
  // Turns the picks into a difference. With A and B worn and B and C picked, B leaves the adding
  // queue and stays on, A is queued for removal, and only C remains to be put on.
  for (const auto& [name, item] : mSelected->currStyleItemDatas) {
    if (mSelected->willAddedStyleItemDatas.contains(name)) {
      mSelected->willAddedStyleItemDatas.erase(name);
    } else {
      PrepareRemoveStyleItem(name, item);
    }
  }
}

// Settles the queues in three steps: queued items against each other, queued against worn, then
// basic items for what is left open. The order matters, because an item that loses in the first
// step must not push out a worn one in the second. The selected character must exist, as it is not
// checked here.
void ZuliDressController::CheckCompatibilityForWillAddedStyleItems(bool pAddBasicIfNeeded) {
  StyleItemMap& adding = mSelected->willAddedStyleItemDatas;
  StyleItemMap& removing = mSelected->willRemovedStyleItemDatas;
  if (adding.size() > 1) {
    // The clashes are resolved by position, so the queue is copied into a vector first. Erasing
    // from the map by name then cannot shift the positions still to be handled.
    std::vector<std::pair<std::string, ZuliDressStyleCategoryItemData*>> queued(adding.begin(), adding.end());
    const auto clashes = [&](size_t x, size_t y) { return Clash(*queued[x].second, *queued[y].second); };
    for (const size_t leaving :
         ResolveQueuedClashes(queued.size(), clashes, [](int limit) { return RandomInt(0, limit); })) {
      adding.erase(queued[leaving].first);
    }
  }
  // A queued item wins over a worn one: every worn item that clashes with it is queued for
  // removal.
  for (const auto& [queuedName, queuedItem] : adding) {
    for (const auto& [wornName, wornItem] : mSelected->currStyleItemDatas) {
      if (Clash(*queuedItem, *wornItem) && !removing.contains(wornName)) removing.emplace(wornName, wornItem);
    }
  }
  if (!pAddBasicIfNeeded) return;
  for (const auto& [basicName, basicItem] : mInitStyleItemDatas) {
    const std::string& name = basicName;
    ZuliDressStyleCategoryItemData* basic = basicItem;
    const bool worn = mSelected->currStyleItemDatas.contains(name);
    // Skips a basic item that is being put on already or that stays worn. What goes on is either
    // not worn or about to be taken off.
    if (adding.contains(name) || (worn && !removing.contains(name))) continue;
    // The item has to fit the outfit as it will be after the update, so worn items that are
    // leaving do not count. Basic items queued in earlier rounds of this loop are in `adding` and
    // do count.
    const bool fits = std::ranges::none_of(adding, [&](const auto& queued) { return Clash(*basic, *queued.second); }) &&
                      std::ranges::none_of(mSelected->currStyleItemDatas, [&](const auto& wornItem) {
                        return !removing.contains(wornItem.first) && Clash(*basic, *wornItem.second);
                      });
    // Only a basic item that fits is asked whether it can be shown: asking starts the downloads that it lacks.
    if (!fits || !CanBeShown(*basic, true)) continue;
    // A basic item on its way out is kept by cancelling its removal, which spares taking it off
    // and building it again. It then never passes through `AddStyleItems`, so its icon is selected
    // here.
    if (removing.contains(name)) {
      removing.erase(name);
      basic->SelectIcon(true);
    } else {
      adding.emplace(name, basic);
    }
  }
}

bool ZuliDressController::StyleItemIsDressed(const std::string& pName) const {
  return mSelected && mSelected->currStyleItemDatas.contains(pName);
}

// Gives null for a name that is not worn. Code that walks the names in a holder relies on this to
// skip them.
ZuliDressStyleCategoryItemData* ZuliDressController::CurrStyleItemData(const std::string& itemName) const {
  if (!mSelected) return nullptr;
  const auto found = mSelected->currStyleItemDatas.find(itemName);
  return found == mSelected->currStyleItemDatas.end() ? nullptr : found->second;
}

// Finds the item behind a scene object by its renderer. Additional items share the renderer of
// their main item, so several names can match; the additional ones are passed over and the main
// item is returned.
ZuliDressStyleCategoryItemData* ZuliDressController::GetDressStyleCategoryItemData(const Ref<SceneObject>& pObj) const {
  if (!pObj || !mSelected) return nullptr;
  const auto renderer = pObj->GetComponent<SkinnedMeshRenderer>();
  if (!renderer) return nullptr;
  for (const auto& [name, shown] : mSelected->dressedSytleItemLinkedRenderers) {
    if (shown != renderer) continue;
    ZuliDressStyleCategoryItemData* item = CurrStyleItemData(name);
    if (item && !item->IsAdditional()) return item;
  }
  return nullptr;
}

ZuliDressSlotItemInfo ZuliDressController::CollectDressedUICategorySlotInfo(
    const ZuliUIDressCategoryData* pUICategoryData) const {
  ZuliDressSlotItemInfo slots;
  if (!pUICategoryData || pUICategoryData->Categories.empty() || !mSelected) return slots;
  for (const auto& [name, item] : mSelected->currStyleItemDatas) {
    // Items of the initial outfit are left out, so a character wearing nothing else yields empty
    // slot info.
    if (!mInitStyleItemDatas.contains(name) && pUICategoryData->HasCategory(item->StyleItemInfo().category)) {
      slots.AddSlotItemInfo(item->linkedSlotItemInfo);
    }
  }
  return slots;
}

// Adds up the category weights of the worn items for each style pack and returns the backgrounds
// of the heaviest pack. There is no result when no worn item has a style pack or when all the sums
// are negative.
std::optional<std::vector<std::string>> ZuliDressController::DressPriorityBackgroundNames() const {
  OrderedMap<const ZuliDressStylePackInfo*, int> weights;
  for (const auto& [name, item] : CurrStyleItemDatas()) {
    const auto* pack = item->linkedIconPackBundleData
                           ? dynamic_cast<const ZuliDressStylePackInfo*>(item->linkedIconPackBundleData->IconPackInfo())
                           : nullptr;
    if (!pack) continue;
    const ZuliDressGlobalCatetoryInfo* category = mAssetManager->GetDressCategoryInfo(item->StyleItemInfo().category);
    if (!category) {
      LogWarning("MainController->DressPriorityBackgroundNames: can NOT found weight for style pack [{}].",
                 item->StyleItemInfo().category);
    }
    // An unknown category adds 0, but the pack still gets its entry and can be chosen with a
    // weight of 0.
    weights[pack] += category ? category->weight : 0;
  }
  const ZuliDressStylePackInfo* chosen = nullptr;
  int best = 0;
  for (const auto& [pack, weight] : weights) {
    // On a tie the later pack wins: with sums of 3, 5 and 5 the third is chosen.
    if (weight >= 0 && (!chosen || weight >= best)) {
      chosen = pack;
      best = weight;
    }
  }
  if (!chosen) return std::nullopt;
  return chosen->prioBgs;
}

}  // namespace glimmora::ZuliCommon::DressOrganization
