// The material recipes of worn items, and switching the selected character's skin.
#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"

namespace glimmora::ZuliCommon::DressOrganization {

// Works on a copy, so that changes for one worn item do not reach the base material held by the
// pack. The use counted by `UseMaterial` stays open until the item is taken off or switches skin.
// Without a base material it returns null before any texture is used.
std::shared_ptr<Material> ZuliDressController::StyleItemGenerateMaterial(const ZuliDressMaterialInfo& pMaterialInfo,
                                                                         const std::string& pSkinName,
                                                                         ZuliDressModelPackBundleRefData& pBundleData) {
  const std::shared_ptr<Material> base = pBundleData.UseMaterial(pMaterialInfo.shaderName);
  if (!base) return nullptr;
  std::shared_ptr<Material> material = base->Copy();
  StyleItemUpdateMaterialInfo(*material, pMaterialInfo, pSkinName, pBundleData);
  return material;
}

// The skin's properties come second so that they override common ones of the same name. A skin
// without an entry in the recipe leaves just the common values.
void ZuliDressController::StyleItemUpdateMaterialInfo(Material& pMaterial, const ZuliDressMaterialInfo& pMaterialInfo,
                                                      const std::string& pSkinName,
                                                      ZuliDressModelPackBundleRefData& pBundleData) {
  StyleItemSetMaterialPropertyInfo(pMaterial, pMaterialInfo.commonPropertyInfo, pBundleData);
  if (const auto* skin = pMaterialInfo.SkinPropertyInfo(pSkinName)) {
    StyleItemSetMaterialPropertyInfo(pMaterial, *skin, pBundleData);
  }
}

// Undoes `StyleItemUpdateMaterialInfo` and must get the same skin name that was applied; another
// name would give back textures that were never taken. The use of the base material is not given
// back here.
void ZuliDressController::StyleItemResumeMaterialInfo(Material& pMaterial, const ZuliDressMaterialInfo& pMaterialInfo,
                                                      const std::string& pSkinName,
                                                      ZuliDressModelPackBundleRefData& pBundleData) {
  StyleItemUnsetMaterialPropertyInfo(pMaterial, pMaterialInfo.commonPropertyInfo, pBundleData);
  if (const auto* skin = pMaterialInfo.SkinPropertyInfo(pSkinName)) {
    StyleItemUnsetMaterialPropertyInfo(pMaterial, *skin, pBundleData);
  }
}

// Properties and values are parallel lists, so each property needs a value at the same index. Each
// texture set here counts as a use that `StyleItemUnsetMaterialPropertyInfo` later returns.
void ZuliDressController::StyleItemSetMaterialPropertyInfo(Material& pMaterial,
                                                           const ZuliDressMaterialPropertyInfo& pPropertyInfo,
                                                           ZuliDressModelPackBundleRefData& pBundleData) {
  for (size_t i = 0; i < pPropertyInfo.texturePropertys.size(); ++i) {
    const std::shared_ptr<Texture> texture = pBundleData.UseTexture(pPropertyInfo.textures[i]);
    // The list of levels may be shorter than the list of textures: with three textures and two
    // levels, the third texture keeps the level it has.
    if (texture && i < pPropertyInfo.textureAnisoLevels.size()) {
      texture->SetAnisoLevel(pPropertyInfo.textureAnisoLevels[i]);
    }
    pMaterial.SetTexture(pPropertyInfo.texturePropertys[i], texture);
  }
  for (size_t i = 0; i < pPropertyInfo.colorePropertys.size(); ++i) {
    pMaterial.SetColor(pPropertyInfo.colorePropertys[i], ToColor(pPropertyInfo.coloreValues[i]));
  }
  for (size_t i = 0; i < pPropertyInfo.floatPropertys.size(); ++i) {
    pMaterial.SetFloat(pPropertyInfo.floatPropertys[i], pPropertyInfo.floatValues[i]);
  }
}

// Gives back the textures and clears their slots. Colours and floats are not counted, so they stay
// on the material until another recipe overwrites them.
void ZuliDressController::StyleItemUnsetMaterialPropertyInfo(Material& pMaterial,
                                                             const ZuliDressMaterialPropertyInfo& pPropertyInfo,
                                                             ZuliDressModelPackBundleRefData& pBundleData) {
  for (size_t i = 0; i < pPropertyInfo.texturePropertys.size(); ++i) {
    pBundleData.UnuseTexture(pPropertyInfo.textures[i]);
    pMaterial.SetTexture(pPropertyInfo.texturePropertys[i], nullptr);
  }
}

bool ZuliDressController::StyleItemIsSkinned(const std::string& pSkinName) const {
  const ZuliDressSkinCategoryItemData* skin = CurrSkinItemData();
  return skin && skin->Name() == pSkinName;
}

// Notes the skin and the worn items that have it. The list is taken at this moment, and
// `UpdateDressSkin` works from it, so an item put on afterwards is not part of the switch. Passing
// null cancels a queued switch.
void ZuliDressController::PrepareSwitchSkin(ZuliDressSkinCategoryItemData* pData) {
  if (!mSelected) return;
  mSelected->willSwitchedSkinItemData = pData;
  mSelected->willSwitchedSkinStyleItemDatas.clear();
  if (!pData) return;
  for (const auto& [name, item] : mSelected->currStyleItemDatas) {
    if (item->ContainSkin(pData->Name())) mSelected->willSwitchedSkinStyleItemDatas.emplace(name, item);
  }
}

bool ZuliDressController::AllWillSwitchSkinItemsIsReady() {
  if (!mSelected || !mSelected->willSwitchedSkinItemData) return false;
  const std::string& skin = mSelected->willSwitchedSkinItemData->Name();
  bool ready = true;
  for (const auto& [name, item] : mSelected->willSwitchedSkinStyleItemDatas) {
    // The progress call stands before `&& ready` so that it runs for every item, even after one
    // was found unfinished. With no affected item the result is true.
    ready = mAssetManager->StyleItemProgress(*item, skin) >= 1 && ready;
  }
  return ready;
}

// Takes the old skin off additional items, then off main items, and puts the new one on in the
// reverse order, because additional items are drawn with the material of their main item. Whether
// the assets are ready is not checked here; `AllWillSwitchSkinItemsIsReady` answers that.
void ZuliDressController::UpdateDressSkin() {
  if (!mSelected || !mSelected->willSwitchedSkinItemData) return;
  // Read before the current skin is replaced, since the old textures can only be given back under
  // the old name.
  const std::string oldSkin = SkinName();
  const std::string newSkin = mSelected->willSwitchedSkinItemData->Name();
  auto& renderers = mSelected->dressedSytleItemLinkedRenderers;
  auto& holders = mSelected->currMainAdditionalItemMaps;
  const StyleItemMap affected = mSelected->willSwitchedSkinStyleItemDatas;
  const auto recipe = [](const ZuliDressStyleCategoryItemData& item) -> const ZuliDressMaterialInfo& {
    return item.linkedModelItemInfo->materialInfo;
  };
  // Bundles are only collected here and cleaned at the very end. A texture used by both skins can
  // drop to zero uses between the two halves, and cleaning then would discard it just before it is
  // needed again.
  CleanList cleaned;
  HolderKeys remembered;
  // Additional items go first, while the shared renderer still carries the material that their
  // textures were set on.
  for (const auto& [name, item] : affected) {
    if (!item->IsAdditional() || !renderers.contains(name)) continue;
    if (Material* material = WornMaterial(name)) {
      StyleItemResumeMaterialInfo(*material, recipe(*item), oldSkin, *item->linkedModelPackBundleData);
    }
    cleaned.push_back(item->linkedModelPackBundleData);
    LogInfo("[Skin Switch] remove old skin material (additional): [{}] {} -> {}", name, item->linkedModelItemInfo->name,
            oldSkin);
  }
  for (const auto& [name, item] : affected) {
    if (item->IsAdditional() || !renderers.contains(name)) continue;
    const auto renderer = renderers.at(name);
    if (!renderer) continue;
    Material& material = *renderer->SharedMaterial();
    // Replacing the main material also affects additional items that lack the new skin. Their
    // recipes are undone here, and the key is remembered so that they can be applied to the new
    // material.
    if (const auto holder = holders.find(item->HolderKey()); holder != holders.end()) {
      remembered.insert(holder->first);
      for (const std::string& additional : holder->second.NContents()) {
        const ZuliDressStyleCategoryItemData* data = CurrStyleItemData(additional);
        // Affected additional items were undone in the loop above; doing it again would give their
        // textures back twice.
        if (data && renderers.contains(additional) && !affected.contains(additional)) {
          StyleItemResumeMaterialInfo(material, recipe(*data), oldSkin, *data->linkedModelPackBundleData);
        }
      }
    }
    StyleItemResumeMaterialInfo(material, recipe(*item), oldSkin, *item->linkedModelPackBundleData);
    item->linkedModelPackBundleData->UnuseMaterial(recipe(*item).shaderName);
    renderer->SetOwnMaterial(nullptr);
    cleaned.push_back(item->linkedModelPackBundleData);
    LogInfo("[Skin Switch] remove old skin material (main): [{}] {} -> {}", name, item->linkedModelItemInfo->name,
            oldSkin);
  }
  for (const auto& [name, item] : affected) {
    if (item->IsAdditional() || !renderers.contains(name)) continue;
    const auto renderer = renderers.at(name);
    if (!renderer) continue;
    std::shared_ptr<Material> material =
        StyleItemGenerateMaterial(recipe(*item), newSkin, *item->linkedModelPackBundleData);
    // The key stays in `remembered` in this case, so the additional items under it are taken off
    // near the end.
    if (!material) {
      LogWarning("[Skin Switch] dress item [{}] has no material for skin [{}].", name, newSkin);
      continue;
    }
    renderer->SetOwnMaterial(material);
    const std::string key = item->HolderKey();
    // Dropping the key marks its additional items as settled. Those that are affected themselves
    // wait for the next loop, as applying them here too would count their textures twice.
    if (remembered.contains(key)) {
      remembered.erase(key);
      for (const std::string& additional : holders.at(key).NContents()) {
        const ZuliDressStyleCategoryItemData* data = CurrStyleItemData(additional);
        if (data && !affected.contains(additional)) {
          StyleItemUpdateMaterialInfo(*material, recipe(*data), newSkin, *data->linkedModelPackBundleData);
        }
      }
    }
    LogInfo("[Skin Switch] add new skin material (main): [{}] {} -> {}", name, item->linkedModelItemInfo->name,
            newSkin);
  }
  // Comes last so that the recipes land on the new main materials. If the main item was not
  // affected, its material was never replaced and is updated in place.
  for (const auto& [name, item] : affected) {
    if (!item->IsAdditional() || !renderers.contains(name) || !holders.contains(item->HolderKey())) continue;
    if (Material* material = WornMaterial(name)) {
      StyleItemUpdateMaterialInfo(*material, recipe(*item), newSkin, *item->linkedModelPackBundleData);
    }
    LogInfo("[Skin Switch] add new skin material (additional): [{}] {} -> {}", name, item->linkedModelItemInfo->name,
            newSkin);
  }
  // Whatever is still remembered found no new main material.
  RemoveUnusedAdditionalStyleItems(remembered, cleaned);
  if (mSelected->currSkinItemData) mSelected->currSkinItemData->SelectIcon(false);
  mSelected->currSkinItemData = mSelected->willSwitchedSkinItemData;
  mSelected->willSwitchedSkinItemData = nullptr;
  mSelected->currSkinItemData->SelectIcon(true);
  CleanBundles(cleaned);
}

}  // namespace glimmora::ZuliCommon::DressOrganization
