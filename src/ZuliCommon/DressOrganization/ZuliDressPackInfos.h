#pragma once

#include <memory>

#include "ZuliCommon/DressOrganization/ZuliDressItemInfos.h"
#include "engine/assets/AssetSource.h"

namespace glimmora {
class Field;
class Model;
}  // namespace glimmora

// The main assets of the catalogue's bundles, each stored as "NAME.record.json" with its class name as "type".
// A record inside a pack that breaks the catalogue's rules is logged as a warning that names it, and left out.
namespace glimmora::ZuliCommon::DressOrganization {

class ZuliDressGlobalInfo;

class ZuliDressPackInfoBase : public Asset {
 public:
  virtual std::string ToString() const;
  virtual std::string PackInfoToString() const;
  virtual std::string ItemInfosToString() const = 0;
  virtual bool ProcessInfoAfterInited(const ZuliDressGlobalInfo& /*globalInfo*/) { return true; }
};

// The catalogue's index, which ships with the game.
class ZuliDressGlobalInfo final : public ZuliDressPackInfoBase {
 public:
  static std::shared_ptr<ZuliDressGlobalInfo> Load(AssetSource& source, const std::string& name);
  std::string ItemInfosToString() const override;

  std::string stylePackBaseUrl;
  std::vector<ZuliDressGlobalItemInfo> stylePackInfos;
  std::string modelPackBaseUrl;
  std::vector<ZuliDressGlobalItemInfo> modelPackInfos;
  std::string skinPackBaseUrl;
  std::vector<ZuliDressGlobalItemInfo> skinPackInfos;
  std::string slotPackBaseUrl;
  std::vector<ZuliDressGlobalItemInfo> slotPackInfos;
  std::string bgBaseUrl;
  std::vector<ZuliDressGlobalItemInfo> bgInfos;
  std::vector<ZuliDressGlobalCatetoryInfo> categoryInfos;
};

class ZuliDressIconPackInfo : public ZuliDressPackInfoBase {
 public:
  std::string ItemInfosToString() const override;
  virtual std::vector<const ZuliDressIconItemInfo*> IconItems() const = 0;

  std::vector<std::string> iconAtlases;
};

class ZuliDressStylePackInfo final : public ZuliDressIconPackInfo {
 public:
  static std::shared_ptr<ZuliDressStylePackInfo> Load(AssetSource& source, const std::string& name);
  std::string ItemInfosToString() const override;
  std::vector<const ZuliDressIconItemInfo*> IconItems() const override;

  std::vector<ZuliDressStyleItemInfo> items;
  std::vector<std::string> prioBgs;
  std::vector<std::string> modelPacks;
};

class ZuliDressSkinPackInfo final : public ZuliDressIconPackInfo {
 public:
  static std::shared_ptr<ZuliDressSkinPackInfo> Load(AssetSource& source, const std::string& name);
  std::string ItemInfosToString() const override;
  std::vector<const ZuliDressIconItemInfo*> IconItems() const override;

  std::vector<ZuliDressSkinItemInfo> items;
};

class ZuliDressSlotPackInfo final : public ZuliDressPackInfoBase {
 public:
  static std::shared_ptr<ZuliDressSlotPackInfo> Load(AssetSource& source, const std::string& name);
  std::string ItemInfosToString() const override;

  std::vector<ZuliDressSlotItemInfo> items;
};

class ZuliDressModelPackInfo final : public ZuliDressPackInfoBase {
 public:
  static std::shared_ptr<ZuliDressModelPackInfo> Load(AssetSource& source, const std::string& name);
  std::string ItemInfosToString() const override;

  std::vector<ZuliDressModelItemInfo> items;
  std::vector<ZuliDressModelAssetInfo> assets;
};

// The main asset of a model bundle: a skinned mesh and the names of the character's bones that it follows.
class ZuliDressModelHolder final : public Asset {
 public:
  static std::shared_ptr<ZuliDressModelHolder> Load(AssetSource& source, const std::string& name);

  // Null when the bundle holds no such model.
  std::shared_ptr<Model> model;
  // In the mesh's bone order.
  std::vector<std::string> boneNames;
};

// Why a material recipe breaks the catalogue's rules; empty when it keeps them.
std::string MaterialInfoFault(const ZuliDressMaterialInfo& info);

}  // namespace glimmora::ZuliCommon::DressOrganization
