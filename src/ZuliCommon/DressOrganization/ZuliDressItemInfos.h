#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// The records of the wardrobe catalogue as they are stored in its bundles. They are read-only once loaded.
namespace glimmora::ZuliCommon::DressOrganization {

// The body slots, by the number of their bit in a slot mask.
enum class ZuliDressSlot {
  Hat,
  Hair,
  Face,
  EyeLeft,
  EyeRight,
  EarLeft,
  EarRight,
  Mouth,
  Neck,
  Chest,
  Waist,
  Abdomen,
  UpperArmLeft,
  UpperArmRight,
  ElbowLeft,
  ElbowRight,
  LowerArmLeft,
  LowerArmRight,
  WristLeft,
  WristRight,
  HandLeft,
  HandRight,
  UpperLegLeft,
  UpperLegRight,
  LapLeft,
  LapRight,
  LowerLegLeft,
  LowerLegRight,
  AnkleLeft,
  AnkleRight,
  FootLeft,
  FootRight
};

inline constexpr int kDressSlotCount = 32;

class ZuliDressItemInfoBase {
 public:
  ZuliDressItemInfoBase() = default;
  ZuliDressItemInfoBase(const ZuliDressItemInfoBase&) = default;
  ZuliDressItemInfoBase& operator=(const ZuliDressItemInfoBase&) = default;
  virtual ~ZuliDressItemInfoBase() = default;

  virtual std::string ToString() const;
};

// One entry of a pack or background list of the index.
class ZuliDressGlobalItemInfo final : public ZuliDressItemInfoBase {
 public:
  std::string ToString() const override;

  int id = 0;
  std::string name;
  int version = 0;
  std::string path;
  bool embedded = false;
};

class ZuliDressGlobalCatetoryInfo final : public ZuliDressItemInfoBase {
 public:
  std::string ToString() const override;

  std::string name;
  int weight = 0;
  std::string linkedSlot;
  Vec3 focusPos = kZero;
  float focusScale = 1;
  float focusAngle = 0;
  std::vector<std::string> specAnims;
  // The chance that a random outfit leaves the category empty; 0 never does.
  float optionalProbability = 0;
};

class ZuliDressIconItemInfo : public ZuliDressItemInfoBase {
 public:
  std::string ToString() const override;

  std::string name;
  std::string icon;
  std::string iconInUiAtlas;
  bool isBasic = false;
};

class ZuliDressStyleItemInfo final : public ZuliDressIconItemInfo {
 public:
  std::string ToString() const override;

  int id = 0;
  std::string category;
  std::string modelPack;
  std::string modelItem;
  std::vector<std::string> inSuits;
  std::vector<std::string> specAnims;
  std::string addiAnim;
};

class ZuliDressSkinItemInfo final : public ZuliDressIconItemInfo {};

// The body slots, and the layers within them, that an item takes.
class ZuliDressSlotItemInfo final : public ZuliDressItemInfoBase {
 public:
  using LayerMasks = std::array<std::uint8_t, kDressSlotCount>;

  std::string ToString() const override;

  // Two items clash when they take a common layer of a common body slot. An absent other never clashes.
  bool IsCompatible(const ZuliDressSlotItemInfo* other) const;
  // Adds what the other takes to what this takes.
  void AddSlotItemInfo(const ZuliDressSlotItemInfo* other);

  std::string name;
  std::int32_t slotMaskCode = 0;
  LayerMasks slotLayerMaskCodes{};
};

class ZuliDressMaterialPropertyInfo {
 public:
  ZuliDressMaterialPropertyInfo() = default;
  ZuliDressMaterialPropertyInfo(const ZuliDressMaterialPropertyInfo&) = default;
  ZuliDressMaterialPropertyInfo& operator=(const ZuliDressMaterialPropertyInfo&) = default;
  virtual ~ZuliDressMaterialPropertyInfo() = default;

  virtual std::string ToString() const;

  std::vector<std::string> texturePropertys;
  std::vector<std::string> textures;
  std::vector<int> textureAnisoLevels;
  std::vector<std::string> colorePropertys;
  std::vector<Color32> coloreValues;
  std::vector<std::string> floatPropertys;
  std::vector<float> floatValues;
};

class ZuliDressMaterialInfo {
 public:
  ZuliDressMaterialInfo() = default;
  ZuliDressMaterialInfo(const ZuliDressMaterialInfo&) = default;
  ZuliDressMaterialInfo& operator=(const ZuliDressMaterialInfo&) = default;
  virtual ~ZuliDressMaterialInfo() = default;

  virtual std::string ToString() const;

  // The property set of the first skin of that name, or null.
  const ZuliDressMaterialPropertyInfo* SkinPropertyInfo(const std::string& skinName) const;

  std::string shaderName;
  ZuliDressMaterialPropertyInfo commonPropertyInfo;
  std::vector<std::string> skinNames;
  std::vector<ZuliDressMaterialPropertyInfo> skinPropertyInfos;
};

class ZuliDressModelItemInfo final : public ZuliDressItemInfoBase {
 public:
  std::string ToString() const override;

  std::string name;
  std::string assetName;
  ZuliDressMaterialInfo materialInfo;
};

class ZuliDressModelAssetInfo final : public ZuliDressItemInfoBase {
 public:
  std::string ToString() const override;

  std::string name;
  // An additional asset names the main asset that it is worn on.
  std::string linkedAsset;
  std::string linkedSlot;
  bool isAdditional = false;
  // One offset for each asset of `OffsetLinkAsset`.
  std::vector<Vec4> Offsets;
  std::vector<std::string> OffsetLinkAsset;
};

}  // namespace glimmora::ZuliCommon::DressOrganization
