/*
 * Decides whether two items fit together, merges the slots they take, finds a skin's material
 * properties and writes the catalogue records as text. The slot methods share one scheme: a 32-bit
 * mask names the slots taken, and one byte per slot names the layers taken in it. The text methods
 * build on one another, from the class name in the base through the icon fields to the style
 * fields.
 */
#include "ZuliCommon/DressOrganization/ZuliDressItemInfos.h"

#include <fmt/format.h>

#include <typeinfo>

#include "engine/core/Names.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// fmt would write a bool in lower case; this keeps the capitalised form in the text.
std::string TrueOrFalse(bool value) { return value ? "True" : "False"; }

// Slot 31 is the sign bit, so a mask that takes it is negative; the cast makes the shift work on
// plain bits. A mask of 5 has slots 0 and 2.
bool HasSlot(std::int32_t mask, int slot) { return (static_cast<std::uint32_t>(mask) >> slot & 1U) != 0; }

}  // namespace

// typeid sees the object's real class, so a derived method that calls this by its qualified name
// still gets its own class name in the prefix.
std::string ZuliDressItemInfoBase::ToString() const { return "[" + FullTypeName(typeid(*this)) + "]: "; }

std::string ZuliDressGlobalItemInfo::ToString() const {
  return fmt::format("{}name-[{}], id-[{}], ver-[{}], path-[{}]", ZuliDressItemInfoBase::ToString(), name, id, version,
                     path);
}

std::string ZuliDressGlobalCatetoryInfo::ToString() const {
  return fmt::format("{}name-[{}], weight-[{}], linked slot-[{}], optional-[{}]", ZuliDressItemInfoBase::ToString(),
                     name, weight, linkedSlot, optionalProbability);
}

std::string ZuliDressIconItemInfo::ToString() const {
  return fmt::format("{}icon-[{}], in_uiatlas-[{}], isBasic-[{}]", ZuliDressItemInfoBase::ToString(), icon,
                     iconInUiAtlas, TrueOrFalse(isBasic));
}

std::string ZuliDressStyleItemInfo::ToString() const {
  return fmt::format("{}\nid-[{}], category-[{}], model_pack-[{}], asset_item-[{}]", ZuliDressIconItemInfo::ToString(),
                     id, category, modelPack, modelItem);
}

bool ZuliDressSlotItemInfo::IsCompatible(const ZuliDressSlotItemInfo* other) const {
  if (!other) return true;
  // Layers are compared only in slots that both masks name. Within one slot, layers 3 and 4 go
  // together because 3 & 4 is 0, while 3 and 6 clash because 3 & 6 is 2.
  const std::int32_t shared = slotMaskCode & other->slotMaskCode;
  for (int slot = 0; slot < kDressSlotCount && shared != 0; ++slot) {
    if (HasSlot(shared, slot) && (slotLayerMaskCodes[slot] & other->slotLayerMaskCodes[slot]) != 0) return false;
  }
  return true;
}

void ZuliDressSlotItemInfo::AddSlotItemInfo(const ZuliDressSlotItemInfo* other) {
  if (!other) return;
  slotMaskCode |= other->slotMaskCode;
  for (int slot = 0; slot < kDressSlotCount; ++slot) {
    // Layers in a slot outside the other's mask are ignored, as in IsCompatible. Bits are only
    // added: layers 1 and 2 become 3, and what each item brought can't be told apart afterwards.
    if (HasSlot(other->slotMaskCode, slot)) slotLayerMaskCodes[slot] |= other->slotLayerMaskCodes[slot];
  }
}

std::string ZuliDressSlotItemInfo::ToString() const {
  std::string text = fmt::format("{}, name-[{}]\n", ZuliDressItemInfoBase::ToString(), name);
  for (int slot = 0; slot < kDressSlotCount; ++slot) {
    // Goes by the layer byte alone, so a slot with layers is shown even when slotMaskCode does not
    // name it.
    if (slotLayerMaskCodes[slot] != 0) text += fmt::format("{}: {}, ", slot, slotLayerMaskCodes[slot]);
  }
  return text;
}

std::string ZuliDressMaterialPropertyInfo::ToString() const {
  std::string text = "[DressMaterialPropertyInfo]: \ntextures: -------------------\n";
  // The three lists are paired by index. Stopping at the shortest prints the complete entries and
  // never reads past an end.
  for (size_t i = 0; i < texturePropertys.size() && i < textures.size() && i < textureAnisoLevels.size(); ++i) {
    text += fmt::format("{} = {}({}),", texturePropertys[i], textures[i], textureAnisoLevels[i]);
  }
  text += "colors: -------------------\n";
  for (size_t i = 0; i < colorePropertys.size() && i < coloreValues.size(); ++i) {
    const Color32 color = coloreValues[i];
    text += fmt::format("{} = RGBA({}, {}, {}, {}),", colorePropertys[i], color.r, color.g, color.b, color.a);
  }
  text += "floats: -------------------\n";
  for (size_t i = 0; i < floatPropertys.size() && i < floatValues.size(); ++i) {
    text += fmt::format("{} = {},", floatPropertys[i], floatValues[i]);
  }
  return text;
}

const ZuliDressMaterialPropertyInfo* ZuliDressMaterialInfo::SkinPropertyInfo(const std::string& skinName) const {
  // The pointer refers into skinPropertyInfos, so it holds only while this object lives and that
  // vector is not changed. A name without a property set at its index is not found.
  for (size_t i = 0; i < skinNames.size() && i < skinPropertyInfos.size(); ++i) {
    if (skinNames[i] == skinName) return &skinPropertyInfos[i];
  }
  return nullptr;
}

std::string ZuliDressMaterialInfo::ToString() const {
  std::string text =
      fmt::format("[DressMaterialInfo]: \nshader : {}\ncommon: {}\n", shaderName, commonPropertyInfo.ToString());
  for (size_t i = 0; i < skinNames.size() && i < skinPropertyInfos.size(); ++i) {
    text += fmt::format("{}: {}", skinNames[i], skinPropertyInfos[i].ToString());
  }
  return text;
}

std::string ZuliDressModelItemInfo::ToString() const {
  return fmt::format("{}, name-[{}], asset_name-[{}], material-[{}]", ZuliDressItemInfoBase::ToString(), name,
                     assetName, materialInfo.ToString());
}

std::string ZuliDressModelAssetInfo::ToString() const {
  std::string text =
      fmt::format("{}, name-[{}], linked asset - {}{}, linked slot - {}\n", ZuliDressItemInfoBase::ToString(), name,
                  isAdditional ? "(additional)" : "", linkedAsset, linkedSlot);
  if (!Offsets.empty()) {
    text += fmt::format("\noffset: {} \n", Offsets.size());
    // The count above is that of Offsets; a line is written only for an offset that also has a
    // linked asset.
    for (size_t i = 0; i < Offsets.size() && i < OffsetLinkAsset.size(); ++i) {
      const Vec4 offset = Offsets[i];
      text += fmt::format("{}: ({}, {}, {}, {})", OffsetLinkAsset[i], offset.x, offset.y, offset.z, offset.w);
    }
  }
  return text;
}

}  // namespace glimmora::ZuliCommon::DressOrganization
