/*
 * Loads the wardrobe packs from JSON records and writes them out as text. Each Load goes through
 * LoadRecord, which opens the document, checks that its type matches the class asked for, and lets
 * a lambda fill the new pack. The lambda reads plain fields with Get and record lists with
 * ReadItems, which picks the ReadItem overload for the record type. A fault inside one listed
 * record costs only that record: it is logged and the rest of the list is kept. Lists that belong
 * together are paired by index, so their lengths are checked while reading.
 */
#include "ZuliCommon/DressOrganization/ZuliDressPackInfos.h"

#include <fmt/format.h>

#include <typeinfo>

#include "engine/assets/Field.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/render/Model.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// Appended to the pack's name to get the name of its document.
constexpr std::string_view kRecordExtension = ".record.json";
// The upper limit for numbers that are stored as int in the record but kept as a byte: colour
// channels and slot layers.
constexpr int kByteLimit = 255;

// A broken record: the text says why.
struct RecordFault {
  // Ends up in the warning that ReadItems logs for the record. Faults of this type are thrown only
  // below ReadItem, so the catch in ReadItems meets them all.
  std::string why;
};

// Passes no fallback for the key. Keys that may be absent are read with the record's own Get,
// which takes one.
template <class T>
T Get(const Field& record, std::string_view key) {
  return record[key].As<T>();
}

void Read(const Field& field, Color32& color) {
  // The channels are read as int first so that values outside a byte can be seen. Cast straight to
  // a byte, 300 would quietly become 44.
  const auto channels = field.As<std::vector<int>>();
  // The indexing below needs exactly four channels, so it relies on Fail not returning.
  if (channels.size() != 4) field.Fail("is no colour of four bytes");
  for (const int channel : channels) {
    if (channel < 0 || channel > kByteLimit) field.Fail("is no colour of four bytes");
  }
  color = {static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
           static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3])};
}

// For lists paired by index, where a missing entry would shift or lose the partner of a name.
template <class T>
void RequireSameLength(const std::vector<std::string>& names, const std::vector<T>& values, std::string_view first,
                       std::string_view second) {
  if (names.size() != values.size()) throw RecordFault{fmt::format("{} and {} differ in length", first, second)};
}

// Does not compare the list lengths itself; ReadMaterialInfo does so once the common set and all
// the skins are read.
ZuliDressMaterialPropertyInfo ReadPropertyInfo(const Field& record) {
  ZuliDressMaterialPropertyInfo info;
  info.texturePropertys = Get<std::vector<std::string>>(record, "texturePropertys");
  info.textures = Get<std::vector<std::string>>(record, "textures");
  info.textureAnisoLevels = Get<std::vector<int>>(record, "textureAnisoLevels");
  // Colours go through Read one by one so that each gets its count and range checked.
  for (const Field& color : record["coloreValues"].Items()) {
    Color32 value;
    Read(color, value);
    info.coloreValues.push_back(value);
  }
  info.colorePropertys = Get<std::vector<std::string>>(record, "colorePropertys");
  info.floatPropertys = Get<std::vector<std::string>>(record, "floatPropertys");
  info.floatValues = Get<std::vector<float>>(record, "floatValues");
  return info;
}

ZuliDressMaterialInfo ReadMaterialInfo(const Field& record) {
  ZuliDressMaterialInfo info;
  info.shaderName = Get<std::string>(record, "shaderName");
  info.commonPropertyInfo = ReadPropertyInfo(record["commonPropertyInfo"]);
  info.skinNames = Get<std::vector<std::string>>(record, "skinNames");
  for (const Field& skin : record["skinPropertyInfos"].Items())
    info.skinPropertyInfos.push_back(ReadPropertyInfo(skin));
  // An empty text means no fault. The throw gives up the whole model item, so one uneven skin also
  // loses the common set and the other skins.
  if (auto fault = MaterialInfoFault(info); !fault.empty()) throw RecordFault{std::move(fault)};
  return info;
}

// Takes the base class so that style and skin items share the reading of the icon fields.
void ReadIconItem(const Field& record, ZuliDressIconItemInfo& item) {
  item.name = Get<std::string>(record, "name");
  item.icon = Get<std::string>(record, "icon");
  item.iconInUiAtlas = Get<std::string>(record, "iconInUiAtlas");
  item.isBasic = Get<bool>(record, "isBasic");
}

// The ReadItem overloads fill one record each and report trouble by throwing. A new record type
// needs its own overload above ReadItems, since the template finds only those declared before it.
void ReadItem(const Field& record, ZuliDressGlobalItemInfo& item) {
  item.id = Get<int>(record, "id");
  item.name = Get<std::string>(record, "name");
  item.version = Get<int>(record, "version");
  item.path = Get<std::string>(record, "path");
  item.embedded = Get<bool>(record, "embedded");
}

void ReadItem(const Field& record, ZuliDressGlobalCatetoryInfo& item) {
  item.name = Get<std::string>(record, "name");
  item.weight = Get<int>(record, "weight");
  item.linkedSlot = Get<std::string>(record, "linkedSlot");
  item.focusPos = Get<Vec3>(record, "focusPos");
  item.focusScale = Get<float>(record, "focusScale");
  item.focusAngle = Get<float>(record, "focusAngle");
  item.specAnims = Get<std::vector<std::string>>(record, "specAnims");
  item.optionalProbability = Get<float>(record, "optionalProbability");
}

void ReadItem(const Field& record, ZuliDressStyleItemInfo& item) {
  ReadIconItem(record, item);
  item.id = Get<int>(record, "id");
  item.category = Get<std::string>(record, "category");
  item.modelPack = Get<std::string>(record, "modelPack");
  item.modelItem = Get<std::string>(record, "modelItem");
  item.inSuits = Get<std::vector<std::string>>(record, "inSuits");
  item.specAnims = Get<std::vector<std::string>>(record, "specAnims");
  // Read with an empty fallback, so unlike the keys above it may be left out of a record.
  item.addiAnim = record.Get<std::string>("addiAnim", "");
}

void ReadItem(const Field& record, ZuliDressSkinItemInfo& item) { ReadIconItem(record, item); }

void ReadItem(const Field& record, ZuliDressSlotItemInfo& item) {
  item.name = Get<std::string>(record, "name");
  // The mask is a signed 32-bit number, so one that takes slot 31 is negative; slot 31 alone is
  // -2147483648.
  item.slotMaskCode = Get<int>(record, "slotMaskCode");
  const auto layers = Get<std::vector<int>>(record, "slotLayerMaskCodes");
  // Checked before the loop, which reads 32 entries without looking at the size again.
  if (layers.size() != kDressSlotCount) throw RecordFault{"slotLayerMaskCodes does not have 32 entries"};
  for (int slot = 0; slot < kDressSlotCount; ++slot) {
    // Without this check 256 would be cut to 0, and the item would seem to take no layer in that
    // slot and clash with nothing there.
    if (layers[slot] < 0 || layers[slot] > kByteLimit) throw RecordFault{"slotLayerMaskCodes holds no bytes"};
    item.slotLayerMaskCodes[slot] = static_cast<std::uint8_t>(layers[slot]);
  }
}

void ReadItem(const Field& record, ZuliDressModelItemInfo& item) {
  item.name = Get<std::string>(record, "name");
  item.assetName = Get<std::string>(record, "assetName");
  item.materialInfo = ReadMaterialInfo(record["materialInfo"]);
}

void ReadItem(const Field& record, ZuliDressModelAssetInfo& item) {
  item.name = Get<std::string>(record, "name");
  item.linkedAsset = Get<std::string>(record, "linkedAsset");
  item.linkedSlot = Get<std::string>(record, "linkedSlot");
  item.isAdditional = Get<bool>(record, "isAdditional");
  item.Offsets = Get<std::vector<Vec4>>(record, "Offsets");
  item.OffsetLinkAsset = Get<std::vector<std::string>>(record, "OffsetLinkAsset");
  // Each offset belongs to the asset at the same index, so a record with uneven lists is refused.
  RequireSameLength(item.OffsetLinkAsset, item.Offsets, "OffsetLinkAsset", "Offsets");
}

// Each item of the list that can be read and keeps the rules; the others are logged and left out.
template <class Item>
std::vector<Item> ReadItems(const Field& pack, std::string_view key, const std::string& packName) {
  // The items kept stay in the order of the record, but an index here can differ from the index
  // there once a record is left out.
  std::vector<Item> items;
  for (const Field& record : pack[key].Items()) {
    std::string why;
    // The item is created inside the try, so a half-filled one is gone when a read throws. The
    // list itself is fetched outside it, so an exception from there ends the whole call.
    try {
      Item item;
      ReadItem(record, item);
      items.push_back(std::move(item));
      // Skips the warning below, which is reached only after a catch.
      continue;
    } catch (const RecordFault& fault) {
      why = fault.why;
    } catch (const ContentError& error) {
      why = error.what();
    }
    // The record may be faulty just because its name is missing or is no text. This line stands
    // outside the try, so the name is tested before it is read; an exception here would lose the
    // rest of the list.
    const std::string name = record.Find("name") && record["name"].IsText() ? record["name"].As<std::string>() : "";
    LogWarning("{}->Load: record [{}] of [{}] is left out: {}", FullTypeName(typeid(Item)), name, packName, why);
  }
  return items;
}

// The pack's record when the source has one of this class; a pack that cannot be read is logged as an error.
template <class Pack, class Fill>
std::shared_ptr<Pack> LoadRecord(AssetSource& source, const std::string& name, Fill fill) {
  // The pack pack_a is looked up as pack_a.record.json.
  const auto document = Document::Open(source, name + std::string(kRecordExtension));
  if (!document) return nullptr;
  const Field root = document->Root();
  // A record of another class, or one without a type, gives the same null as an absent document,
  // and none of its other fields are read.
  if (root.Get<std::string>("type", "") != TypeName(typeid(Pack))) return nullptr;
  auto pack = std::make_shared<Pack>();
  fill(root, *pack);
  return pack;
}

template <class Record>
std::string ListToString(const std::vector<Record>& list) {
  std::string text = "---- ---- ---- ----\n";
  for (const auto& record : list) {
    // std::string has no ToString, so the choice must be made at compile time; with a plain if the
    // other branch would not compile for it.
    if constexpr (std::is_same_v<Record, std::string>) {
      text += record + "\n";
    } else {
      text += record.ToString() + "\n";
    }
  }
  return text;
}

// A vector of a derived type can't be used as a vector of its base, hence the list of base
// pointers. They point into the given vector and dangle once it is changed or destroyed.
template <class Item>
std::vector<const ZuliDressIconItemInfo*> Pointers(const std::vector<Item>& items) {
  std::vector<const ZuliDressIconItemInfo*> pointers;
  pointers.reserve(items.size());
  for (const Item& item : items) pointers.push_back(&item);
  return pointers;
}

}  // namespace

// Returns the first fault found, or an empty text when all lists match. The skin lists are
// compared first, then the common set, then each skin in order.
std::string MaterialInfoFault(const ZuliDressMaterialInfo& info) {
  if (info.skinNames.size() != info.skinPropertyInfos.size()) return "skinNames and skinPropertyInfos differ in length";
  // Holds pointers to avoid copying the sets; they stay valid because info is not changed here.
  std::vector<const ZuliDressMaterialPropertyInfo*> sets{&info.commonPropertyInfo};
  for (const auto& skin : info.skinPropertyInfos) sets.push_back(&skin);
  for (const ZuliDressMaterialPropertyInfo* set : sets) {
    if (set->texturePropertys.size() != set->textures.size()) return "texturePropertys and textures differ in length";
    // Textures are spread over three lists, so two comparisons are needed. Three properties with
    // three textures but two aniso levels pass the first and fail here.
    if (set->texturePropertys.size() != set->textureAnisoLevels.size()) {
      return "texturePropertys and textureAnisoLevels differ in length";
    }
    if (set->colorePropertys.size() != set->coloreValues.size()) return "colorePropertys and coloreValues differ";
    if (set->floatPropertys.size() != set->floatValues.size()) return "floatPropertys and floatValues differ";
  }
  return {};
}

std::string ZuliDressPackInfoBase::ToString() const { return PackInfoToString() + "\n" + ItemInfosToString(); }

std::string ZuliDressPackInfoBase::PackInfoToString() const {
  // typeid gives the real class of the pack, so derived packs need no header code of their own.
  std::string text = "[" + FullTypeName(typeid(*this)) + "]: ";
  if (!Name().empty()) text += "name-[" + Name() + "]";
  return text;
}

// The five pack and background lists hold the same record type and each has a base url beside it;
// the categories have none. The name is passed on only for the warnings.
std::shared_ptr<ZuliDressGlobalInfo> ZuliDressGlobalInfo::Load(AssetSource& source, const std::string& name) {
  return LoadRecord<ZuliDressGlobalInfo>(source, name, [&](const Field& root, ZuliDressGlobalInfo& info) {
    info.stylePackBaseUrl = Get<std::string>(root, "stylePackBaseUrl");
    info.stylePackInfos = ReadItems<ZuliDressGlobalItemInfo>(root, "stylePackInfos", name);
    info.modelPackBaseUrl = Get<std::string>(root, "modelPackBaseUrl");
    info.modelPackInfos = ReadItems<ZuliDressGlobalItemInfo>(root, "modelPackInfos", name);
    info.skinPackBaseUrl = Get<std::string>(root, "skinPackBaseUrl");
    info.skinPackInfos = ReadItems<ZuliDressGlobalItemInfo>(root, "skinPackInfos", name);
    info.slotPackBaseUrl = Get<std::string>(root, "slotPackBaseUrl");
    info.slotPackInfos = ReadItems<ZuliDressGlobalItemInfo>(root, "slotPackInfos", name);
    info.bgBaseUrl = Get<std::string>(root, "bgBaseUrl");
    info.bgInfos = ReadItems<ZuliDressGlobalItemInfo>(root, "bgInfos", name);
    info.categoryInfos = ReadItems<ZuliDressGlobalCatetoryInfo>(root, "categoryInfos", name);
  });
}

std::string ZuliDressGlobalInfo::ItemInfosToString() const {
  return "style pack infos ----------------\nbase url: " + stylePackBaseUrl + "\n" + ListToString(stylePackInfos) +
         "model pack infos ------------------\nbase url: " + modelPackBaseUrl + "\n" + ListToString(modelPackInfos) +
         "skin pack infos ------------------\nbase url: " + skinPackBaseUrl + "\n" + ListToString(skinPackInfos) +
         "slot pack infos ------------------\nbase url: " + slotPackBaseUrl + "\n" + ListToString(slotPackInfos) +
         "bg infos ------------------\nbase url: " + bgBaseUrl + "\n" + ListToString(bgInfos) +
         "category infos ------------------\n" + ListToString(categoryInfos);
}

std::string ZuliDressIconPackInfo::ItemInfosToString() const {
  return "icon atlases ----------------\n" + ListToString(iconAtlases) + "\n";
}

std::shared_ptr<ZuliDressStylePackInfo> ZuliDressStylePackInfo::Load(AssetSource& source, const std::string& name) {
  return LoadRecord<ZuliDressStylePackInfo>(source, name, [&](const Field& root, ZuliDressStylePackInfo& pack) {
    pack.iconAtlases = Get<std::vector<std::string>>(root, "iconAtlases");
    pack.items = ReadItems<ZuliDressStyleItemInfo>(root, "items", name);
    pack.prioBgs = Get<std::vector<std::string>>(root, "prioBgs");
    // Falls back to an empty list, so a style pack without this key still loads.
    pack.modelPacks = root.Get<std::vector<std::string>>("modelPacks", {});
  });
}

std::string ZuliDressStylePackInfo::ItemInfosToString() const {
  // The qualified call adds the icon atlases of the base class first; unqualified, the method
  // would call itself without end.
  return ZuliDressIconPackInfo::ItemInfosToString() + "items: ---------------------\n" + ListToString(items) +
         "prio bgs: ---------------------\n" + ListToString(prioBgs) + "model packs: ---------------------\n" +
         ListToString(modelPacks);
}

// The pointers borrow from items, so the pack must outlive them and its list must stay unchanged
// meanwhile.
std::vector<const ZuliDressIconItemInfo*> ZuliDressStylePackInfo::IconItems() const { return Pointers(items); }

std::shared_ptr<ZuliDressSkinPackInfo> ZuliDressSkinPackInfo::Load(AssetSource& source, const std::string& name) {
  return LoadRecord<ZuliDressSkinPackInfo>(source, name, [&](const Field& root, ZuliDressSkinPackInfo& pack) {
    pack.iconAtlases = Get<std::vector<std::string>>(root, "iconAtlases");
    pack.items = ReadItems<ZuliDressSkinItemInfo>(root, "items", name);
  });
}

std::string ZuliDressSkinPackInfo::ItemInfosToString() const {
  return ZuliDressIconPackInfo::ItemInfosToString() + "items: ---------------------\n" + ListToString(items);
}

std::vector<const ZuliDressIconItemInfo*> ZuliDressSkinPackInfo::IconItems() const { return Pointers(items); }

// A slot item with a wrong number of layers or a layer outside 0 to 255 is missing from the loaded
// pack, so a lookup by name has to allow for that.
std::shared_ptr<ZuliDressSlotPackInfo> ZuliDressSlotPackInfo::Load(AssetSource& source, const std::string& name) {
  return LoadRecord<ZuliDressSlotPackInfo>(source, name, [&](const Field& root, ZuliDressSlotPackInfo& pack) {
    pack.items = ReadItems<ZuliDressSlotItemInfo>(root, "items", name);
  });
}

std::string ZuliDressSlotPackInfo::ItemInfosToString() const {
  return "items: ---------------------\n" + ListToString(items);
}

// The two lists are read independently: a record left out of one does not remove anything from the
// other.
std::shared_ptr<ZuliDressModelPackInfo> ZuliDressModelPackInfo::Load(AssetSource& source, const std::string& name) {
  return LoadRecord<ZuliDressModelPackInfo>(source, name, [&](const Field& root, ZuliDressModelPackInfo& pack) {
    pack.items = ReadItems<ZuliDressModelItemInfo>(root, "items", name);
    pack.assets = ReadItems<ZuliDressModelAssetInfo>(root, "assets", name);
  });
}

std::string ZuliDressModelPackInfo::ItemInfosToString() const {
  return "items: ---------------------\n" + ListToString(items) + "assets: ---------------------\n" +
         ListToString(assets);
}

std::shared_ptr<ZuliDressModelHolder> ZuliDressModelHolder::Load(AssetSource& source, const std::string& name) {
  return LoadRecord<ZuliDressModelHolder>(source, name, [&](const Field& root, ZuliDressModelHolder& holder) {
    // The record holds only the model's name. The model itself is looked up in the same source
    // while the holder is being loaded.
    holder.model = source.Find<Model>(Get<std::string>(root, "model"));
    holder.boneNames = Get<std::vector<std::string>>(root, "boneNames");
  });
}

}  // namespace glimmora::ZuliCommon::DressOrganization
