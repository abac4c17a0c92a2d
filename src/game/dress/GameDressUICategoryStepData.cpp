/*
 * Builds the choice of items for one dressing step and reports which body slots that step's worn
 * items take. Fill seeds a new step with the slots dressed in the previous one, then drops the
 * packs and items whose slots clash with them. DressedSlotInfo is what the next Fill reads from
 * its predecessor, so the steps form a chain and are built in order.
 */
#include "game/dress/GameDressUICategoryStepData.h"

#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "ZuliCommon/DressOrganization/ZuliDressController.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressAssetManager;
using ZuliCommon::DressOrganization::ZuliDressController;

namespace {

bool HasIcon(const GameDressUICategoryStepData::Item& item) {
  return !item.itemInfo->icon.empty() && !item.itemInfo->iconInUiAtlas.empty();
}

}  // namespace

GameDressUICategoryStepData GameDressUICategoryStepData::Fill(const std::vector<std::string>& uiCategoryNames,
                                                              const ZuliDressAssetManager& store,
                                                              const ZuliDressController& dresser,
                                                              const GameDressUICategoryStepData* previous) {
  GameDressUICategoryStepData step;
  // These slots have to be in place before the loop, since both compatibility tests below read
  // them.
  if (previous) step.AddDressedSlotInfo(previous->DressedSlotInfo(dresser));
  for (const std::string& name : uiCategoryNames) {
    UICategory* category = store.DressUICategoryData(name);
    if (!category || !category->ShouldShowInPanel()) continue;
    const auto packs = category->CategoryItemPackDatas();
    if (!packs || packs->empty()) continue;
    auto items = std::make_shared<std::vector<Item*>>();
    for (const auto* pack : *packs) {
      if (!step.IsCompatibleWithCategoryData(*pack)) continue;
      for (const auto& [itemName, item] : pack->ItemDatas) {
        if (HasIcon(*item) && step.IsCompatibleWithIconItemData(*item)) items->push_back(item.get());
      }
      // Runs for each compatible pack with the same shared list, so a repeated call stores the
      // same pointer. An empty list is ignored: if the first pack yields no items and the second
      // yields three, the category enters the map at the second; if no pack yields any, it stays
      // out.
      step.AddAvailableIconItemDatas(category, items);
    }
  }
  return step;
}

void GameDressUICategoryStepData::AddAvailableIconItemDatas(UICategory* pUICategoryData,
                                                            const ItemList& pIconItemDatas) {
  if (!pUICategoryData || !pIconItemDatas || pIconItemDatas->empty()) return;
  mAvailableIconItemDatas.insert_or_assign(pUICategoryData, pIconItemDatas);
}

std::optional<std::vector<GameDressUICategoryStepData::UICategory*>>
GameDressUICategoryStepData::AvailableUICategoryDatas() const {
  if (mAvailableIconItemDatas.empty()) return std::nullopt;
  std::vector<UICategory*> categories;
  for (const auto& [category, items] : mAvailableIconItemDatas) categories.push_back(category);
  return categories;
}

GameDressUICategoryStepData::ItemList GameDressUICategoryStepData::GetAvailableIconItemDatas(
    UICategory* pUICategoryData) const {
  const auto found = mAvailableIconItemDatas.find(pUICategoryData);
  return found == mAvailableIconItemDatas.end() ? nullptr : found->second;
}

GameDressUICategoryStepData::SlotInfo GameDressUICategoryStepData::DressedSlotInfo(
    const ZuliDressController& dresser) const {
  // Handing on the earlier slots keeps a step without items from breaking the chain. Past this
  // line the map has an entry, so the loop fills `dressed` before it is dereferenced.
  if (mAvailableIconItemDatas.empty()) return mLastStepDressedSlotInfo;
  std::optional<SlotInfo> dressed;
  for (const auto& [category, items] : mAvailableIconItemDatas) {
    const SlotInfo worn = dresser.CollectDressedUICategorySlotInfo(category);
    if (dressed) {
      dressed->AddSlotItemInfo(&worn);
    } else {
      dressed = worn;
    }
  }
  return *dressed;
}

}  // namespace glimmora
