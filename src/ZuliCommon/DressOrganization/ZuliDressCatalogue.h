#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <optional>
#include <set>

#include "ZuliCommon/DressOrganization/IZuliUIDressWidgets.h"
#include "ZuliCommon/DressOrganization/ZuliDressPackInfos.h"

namespace glimmora::ZuliCommon::GlobalCommon {
class ZuliUIWidgetData;
}  // namespace glimmora::ZuliCommon::GlobalCommon

// The catalogue as the game uses it: categories with their items, skins and suits, linked once from the stored
// records. The store owns all of it for the whole run; everything else points into it.
namespace glimmora::ZuliCommon::DressOrganization {

class ZuliDressIconPackBundleRefData;
class ZuliDressModelPackBundleRefData;
class ZuliDressSuitData;

// The character that wears a suit's members: the dressing engine passes its record of that character.
using SuitWearer = const void*;

// Maps of the wardrobe keep the order in which their entries were added.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

// One catalogue item.
class ZuliDressIconCategoryItemData {
 public:
  ZuliDressIconCategoryItemData() = default;
  ZuliDressIconCategoryItemData(const ZuliDressIconCategoryItemData&) = delete;
  ZuliDressIconCategoryItemData& operator=(const ZuliDressIconCategoryItemData&) = delete;
  virtual ~ZuliDressIconCategoryItemData() = default;

  virtual std::string ToString() const;
  const std::string& Name() const { return itemInfo->name; }
  IZuliUIDressIconWidget* LinkedIcon() const { return linkedUiIconItem.Get(); }
  // Marks the icon that shows the item, when there is one.
  void SelectIcon(bool selected) const;

  const ZuliDressIconItemInfo* itemInfo = nullptr;
  ZuliDressIconPackBundleRefData* linkedIconPackBundleData = nullptr;
  WidgetLink<IZuliUIDressIconWidget> linkedUiIconItem;
  const ZuliDressSlotItemInfo* linkedSlotItemInfo = nullptr;
};

// Something to wear.
class ZuliDressStyleCategoryItemData final : public ZuliDressIconCategoryItemData {
 public:
  const ZuliDressStyleItemInfo& StyleItemInfo() const { return static_cast<const ZuliDressStyleItemInfo&>(*itemInfo); }
  // Whether its material has settings of its own for that skin.
  bool ContainSkin(const std::string& skinName) const;
  // Marks it worn, or no longer, by one character in each of its suits.
  void LinkedSuitsDressed(bool dressed, SuitWearer wearer) const;
  // Whether it has a model item and a model asset, which it needs to be worn.
  bool IsLinkedToModel() const { return linkedModelPackBundleData && linkedModelItemInfo && linkedAssetItemInfo; }
  bool IsAdditional() const { return linkedAssetItemInfo && linkedAssetItemInfo->isAdditional; }
  // Shader and main asset: an additional item sits on the worn main item with the same key. Needs the model links.
  std::string HolderKey() const;

  ZuliDressModelPackBundleRefData* linkedModelPackBundleData = nullptr;
  const ZuliDressModelItemInfo* linkedModelItemInfo = nullptr;
  const ZuliDressModelAssetInfo* linkedAssetItemInfo = nullptr;
  // Each suit once.
  std::vector<ZuliDressSuitData*> linkedSuitDatas;
};

class ZuliDressSkinCategoryItemData final : public ZuliDressIconCategoryItemData {
 public:
  const ZuliDressSkinItemInfo& SkinItemInfo() const { return static_cast<const ZuliDressSkinItemInfo&>(*itemInfo); }
  bool IsUsedByStyleItem(const std::string& itemName) const { return usedByStyleItems.contains(itemName); }
  // Only an item with settings for this skin is recorded, and a name only once.
  void UseByStyleItem(const std::string& itemName, ZuliDressStyleCategoryItemData* item);
  void UnuseByStyleItem(const std::string& itemName) { usedByStyleItems.erase(itemName); }

  OrderedMap<std::string, ZuliDressStyleCategoryItemData*> usedByStyleItems;
};

// The members of a suit of one style pack, and which characters wear each of them.
class ZuliDressSuitData {
 public:
  explicit ZuliDressSuitData(std::string suitName) : name(std::move(suitName)) {}
  ZuliDressSuitData(const ZuliDressSuitData&) = delete;
  ZuliDressSuitData& operator=(const ZuliDressSuitData&) = delete;
  virtual ~ZuliDressSuitData() = default;

  virtual std::string ToString() const;
  void AddItem(ZuliDressStyleCategoryItemData* item);
  // Ignored for an item that is no member.
  void ItemDressed(const ZuliDressStyleCategoryItemData* item, bool dressed, SuitWearer wearer);
  // Whether that character wears every member.
  bool AllItemIsDressed(SuitWearer wearer) const;

  std::string name;
  OrderedMap<const ZuliDressStyleCategoryItemData*, std::set<SuitWearer>> containStyleItems;
};

// One category with its items.
class ZuliDressCategoryItemPackData {
 public:
  ZuliDressCategoryItemPackData() = default;
  ZuliDressCategoryItemPackData(const ZuliDressCategoryItemPackData&) = delete;
  ZuliDressCategoryItemPackData& operator=(const ZuliDressCategoryItemPackData&) = delete;
  virtual ~ZuliDressCategoryItemPackData() = default;

  virtual std::string ToString() const;

  // The item of the record's name, made for the record and the pack when there is none yet.
  template <class T>
  T* AddItemData(const ZuliDressIconItemInfo* info, ZuliDressIconPackBundleRefData* pack) {
    auto& slot = ItemDatas[info->name];
    if (!slot) {
      auto item = std::make_shared<T>();
      item->itemInfo = info;
      item->linkedIconPackBundleData = pack;
      slot = std::move(item);
    }
    return dynamic_cast<T*>(slot.get());
  }

  // None for the skin category.
  const ZuliDressGlobalCatetoryInfo* Info = nullptr;
  OrderedMap<std::string, std::shared_ptr<ZuliDressIconCategoryItemData>> ItemDatas;
  const ZuliDressSlotItemInfo* LinkedSlotItemInfo = nullptr;
};

class ZuliDressStyleCategoryItemPackData final : public ZuliDressCategoryItemPackData {
 public:
  explicit ZuliDressStyleCategoryItemPackData(const ZuliDressGlobalCatetoryInfo* info) { Info = info; }
};

class ZuliDressSkinCategoryItemPackData final : public ZuliDressCategoryItemPackData {};

// A category button of the wardrobe scenes: the catalogue categories that it shows.
class ZuliUIDressCategoryData {
 public:
  using WidgetData = std::shared_ptr<const GlobalCommon::ZuliUIWidgetData>;

  ZuliUIDressCategoryData(std::string name, WidgetData uiItemData, std::vector<std::string> categories)
      : Name(std::move(name)), UIItemData(std::move(uiItemData)), Categories(std::move(categories)) {}
  ZuliUIDressCategoryData(const ZuliUIDressCategoryData&) = delete;
  ZuliUIDressCategoryData& operator=(const ZuliUIDressCategoryData&) = delete;
  virtual ~ZuliUIDressCategoryData() = default;

  virtual std::string ToString() const;
  // None when it names no category.
  virtual std::optional<std::vector<ZuliDressCategoryItemPackData*>> CategoryItemPackDatas() const = 0;
  bool ShouldShowInPanel() const;
  bool HasCategory(const std::string& category) const;

  std::string Name;
  WidgetData UIItemData;
  std::vector<std::string> Categories;
  bool IsNew = true;
};

class ZuliUIDressStyleCategoryData final : public ZuliUIDressCategoryData {
 public:
  using ZuliUIDressCategoryData::ZuliUIDressCategoryData;

  std::optional<std::vector<ZuliDressCategoryItemPackData*>> CategoryItemPackDatas() const override;
};

}  // namespace glimmora::ZuliCommon::DressOrganization
