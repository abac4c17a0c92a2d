#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ZuliCommon/DressOrganization/ZuliDressCatalogue.h"

namespace glimmora::ZuliCommon::DressOrganization {
class ZuliDressAssetManager;
class ZuliDressController;
}  // namespace glimmora::ZuliCommon::DressOrganization

namespace glimmora {

// What one step of a wardrobe scene offers: its UI categories, each with the items that it shows, left out what
// clashes with the body slots that the step before dressed.
class GameDressUICategoryStepData {
 public:
  using UICategory = ZuliCommon::DressOrganization::ZuliUIDressCategoryData;
  using Item = ZuliCommon::DressOrganization::ZuliDressIconCategoryItemData;
  using SlotInfo = ZuliCommon::DressOrganization::ZuliDressSlotItemInfo;
  using ItemList = std::shared_ptr<std::vector<Item*>>;
  template <class Key, class Value>
  using OrderedMap = ZuliCommon::DressOrganization::OrderedMap<Key, Value>;

  // Builds a step from the UI category names of its main category, in their order. A later step hands in the step
  // before it, whose dressed slots it then avoids.
  static GameDressUICategoryStepData Fill(const std::vector<std::string>& uiCategoryNames,
                                          const ZuliCommon::DressOrganization::ZuliDressAssetManager& store,
                                          const ZuliCommon::DressOrganization::ZuliDressController& dresser,
                                          const GameDressUICategoryStepData* previous);

  const SlotInfo& LastStepDressedSlotInfo() const { return mLastStepDressedSlotInfo; }
  const OrderedMap<UICategory*, ItemList>& AvailableIconItemDatas() const { return mAvailableIconItemDatas; }

  void AddDressedSlotInfo(const SlotInfo& pOtherSlotInfo) { mLastStepDressedSlotInfo.AddSlotItemInfo(&pOtherSlotInfo); }
  bool IsCompatibleWithCategoryData(
      const ZuliCommon::DressOrganization::ZuliDressCategoryItemPackData& pCategoryData) const {
    return mLastStepDressedSlotInfo.IsCompatible(pCategoryData.LinkedSlotItemInfo);
  }
  bool IsCompatibleWithIconItemData(const Item& pItemData) const {
    return mLastStepDressedSlotInfo.IsCompatible(pItemData.linkedSlotItemInfo);
  }
  // Maps the category to this very list; an empty list, or none, changes nothing. A category keeps its first place.
  void AddAvailableIconItemDatas(UICategory* pUICategoryData, const ItemList& pIconItemDatas);

  bool HasAvailableIconItemData() const { return !mAvailableIconItemDatas.empty(); }
  // In the order of adding; none when the step offers nothing.
  std::optional<std::vector<UICategory*>> AvailableUICategoryDatas() const;
  // The stored list itself; null for a category that the step does not offer.
  ItemList GetAvailableIconItemDatas(UICategory* pUICategoryData) const;
  // What the items worn in the step's categories take; for a step that offers nothing, what the steps before took.
  SlotInfo DressedSlotInfo(const ZuliCommon::DressOrganization::ZuliDressController& dresser) const;

 private:
  SlotInfo mLastStepDressedSlotInfo;
  OrderedMap<UICategory*, ItemList> mAvailableIconItemDatas;
};

// The step at the index, if one is built there.
inline GameDressUICategoryStepData* StepAt(std::vector<std::optional<GameDressUICategoryStepData>>& steps, int index) {
  if (index < 0 || index >= static_cast<int>(steps.size())) return nullptr;
  auto& step = steps[static_cast<size_t>(index)];
  return step ? &*step : nullptr;
}

}  // namespace glimmora
