// Putting items on the selected character and taking them off.
#include <algorithm>

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/SceneManagement/ZuliSceneObjectShadow.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

constexpr std::string_view kPositionOffsetProperty = "_PosOffset";

// Returns a reference, hence the static empty string for an item without a model entry. Used only
// for log lines.
const std::string& ModelItemName(const ZuliDressStyleCategoryItemData& item) {
  static const std::string kNone;
  return item.linkedModelItemInfo ? item.linkedModelItemInfo->name : kNone;
}

// The first active node of each name below the character, itself first, depth first.
std::map<std::string, Ref<Transform>, std::less<>> NodesByName(Transform& character) {
  std::map<std::string, Ref<Transform>, std::less<>> nodes;
  for (SceneObject* object : character.Object().Subtree(Among::Active)) nodes.emplace(object->Name(), object->Trans());
  return nodes;
}

}  // namespace

// Carries out the queues: unusable items are dropped, clashes settled, old items taken off, new
// ones put on, and leftover additional items removed. Without a selected character or its
// transform it returns early and the queues stay as they are.
void ZuliDressController::UpdateStyleItems(bool pShowDressEffect, bool pUpdateAnimation, bool pAddBasicIfNeeded) {
  if (!mSelected || !mCharacterTrans) return;
  DropStyleItemsThatCannotBeShown();
  CheckCompatibilityForWillAddedStyleItems(pAddBasicIfNeeded);
  CleanList cleaned;
  // Keys of main items that were taken off. `RemoveStyleItems` fills the set, `AddStyleItems`
  // erases a key once a new main item takes it over, and the rest go to
  // `RemoveUnusedAdditionalStyleItems`. If M1 with additional item A gives way to M2 under the
  // same key, A moves to M2; with no M2, A is taken off too.
  HolderKeys reAdded;
  RemoveStyleItems(reAdded, cleaned);
  AddStyleItems(reAdded);
  RemoveUnusedAdditionalStyleItems(reAdded, cleaned);
  if (mSelected->characterShadow) {
    if (const auto renderer = mSelected->characterShadow->Object().GetComponent<Renderer>()) renderer->SetEnabled(true);
  }
  if (pShowDressEffect) ShowDressEffects();
  // Emptied only after the queues have been carried out; otherwise the next update would process
  // the same items again.
  mSelected->willAddedStyleItemDatas.clear();
  mSelected->willRemovedStyleItemDatas.clear();
  // Cleaning waits until the new items hold their assets, so that something given back by an old
  // item and used again by a new one is not unloaded in between.
  CleanBundles(cleaned);
  if (pUpdateAnimation) UpdateCharacterIdleAnimations();
}

// A queued item that nothing could show takes no part in the update: it is not put on, and so takes nothing off.
void ZuliDressController::DropStyleItemsThatCannotBeShown() {
  // Names are collected first because erasing from the map while looping over it could invalidate
  // the loop.
  std::vector<std::string> dropped;
  for (const auto& [name, item] : mSelected->willAddedStyleItemDatas) {
    if (!CanBeShown(*item, true)) dropped.push_back(name);
  }
  for (const std::string& name : dropped) mSelected->willAddedStyleItemDatas.erase(name);
}

// Tells whether putting the item on would work, without changing anything on the character.
// `AddStyleItems` asks again with `warn` off, since the queued items were already checked with
// warnings on.
bool ZuliDressController::CanBeShown(const ZuliDressStyleCategoryItemData& item, bool warn) {
  const std::string& name = item.Name();
  if (!item.IsLinkedToModel()) {
    if (warn) LogWarning("[Style Update] dress item [{}] is not put on: it has no model to show it.", name);
    return false;
  }
  // An additional item is shown on the mesh of the main item that it sits on.
  if (item.IsAdditional()) return true;
  ZuliDressModelPackBundleRefData& pack = *item.linkedModelPackBundleData;
  const std::string& assetName = item.linkedAssetItemInfo->name;
  const std::string& shader = item.linkedModelItemInfo->materialInfo.shaderName;
  // Asking starts what is missing, so that a later update can put it on.
  if (!pack.IsModelLoaded(assetName) || !pack.IsMaterialLoaded(shader)) {
    if (warn) LogWarning("[Style Update] dress item [{}] is not put on: its bundles are not loaded yet.", name);
    return false;
  }
  // Asking for the assets, and giving them back at once, leaves their counts as they were.
  const std::shared_ptr<ZuliDressModelHolder> holder = pack.UseModel(assetName);
  if (holder) pack.UnuseModel(assetName);
  // A holder alone is not enough: the model must also have a mesh, as `AddMainStyleItem`
  // instantiates it without further checks.
  if (!holder || !holder->model || !holder->model->FirstMesh()) {
    if (warn) {
      LogWarning("[Style Update] dress item [{}] is not put on: its bundle holds no model [{}].", name, assetName);
    }
    return false;
  }
  const std::shared_ptr<Material> material = pack.UseMaterial(shader);
  if (material) pack.UnuseMaterial(shader);
  if (!material) {
    if (warn)
      LogWarning("[Style Update] dress item [{}] is not put on: its bundle holds no material [{}].", name, shader);
    return false;
  }
  return true;
}

// The list can name a bundle several times, once for each item that used it. The shared manager is
// cleaned after the bundles.
void ZuliDressController::CleanBundles(const CleanList& bundles) {
  for (ZuliDressModelPackBundleRefData* bundle : bundles) bundle->CleanAllUnusedDatas();
  ZuliDressAssetManager::SharedManager().CleanAllUnusedModelDatas();
}

// For an additional item this is the material of its main item, because both names point to the
// same renderer. The result is null when the item has no renderer entry or its mesh is gone. The
// pointer does not own the material, so do not keep it beyond a change of the renderer's material.
Material* ZuliDressController::WornMaterial(const std::string& itemName) const {
  const auto found = mSelected->dressedSytleItemLinkedRenderers.find(itemName);
  if (found == mSelected->dressedSytleItemLinkedRenderers.end() || !found->second) return nullptr;
  return found->second->SharedMaterial().get();
}

// Takes off additional items first, then main items, and only at the end forgets them all. The
// worn map must stay complete until then, because the additional items of a main item are looked
// up in it.
void ZuliDressController::RemoveStyleItems(HolderKeys& pNeedReAddedAdditionalItemMapKeys,
                                           CleanList& pWillCleanedBundleDatas) {
  const std::string skin = SkinName();
  LinkedRendererMap& renderers = mSelected->dressedSytleItemLinkedRenderers;
  auto& holders = mSelected->currMainAdditionalItemMaps;
  // A mesh that is gone already took its material with it, but the item's textures are still counted as its own.
  const auto unsetRecipe = [&](const std::string& name, const ZuliDressStyleCategoryItemData& item) {
    const ZuliDressMaterialInfo& recipe = item.linkedModelItemInfo->materialInfo;
    ZuliDressModelPackBundleRefData& pack = *item.linkedModelPackBundleData;
    if (Material* material = WornMaterial(name)) {
      StyleItemResumeMaterialInfo(*material, recipe, skin, pack);
    } else {
      for (const std::string& texture : ZuliDressAssetManager::StyleItemMaterialTextureNames(recipe, skin)) {
        pack.UnuseTexture(texture);
      }
    }
    // The entry is erased with the recipe, so the `contains` checks before each call keep a recipe
    // from being undone twice.
    renderers.erase(name);
  };
  for (const auto& [name, item] : mSelected->willRemovedStyleItemDatas) {
    if (!item->IsLinkedToModel() || !item->IsAdditional()) continue;
    // Leaving the holder now keeps the item from being carried over to a new main item.
    if (auto holder = holders.find(item->HolderKey()); holder != holders.end()) {
      holder.value().RemoveNContent(name);
    }
    if (renderers.contains(name)) unsetRecipe(name, *item);
    pWillCleanedBundleDatas.push_back(item->linkedModelPackBundleData);
    LogInfo("[Style Update] remove dress item (additional):[{}] {}", name, ModelItemName(*item));
  }
  for (const auto& [name, item] : mSelected->willRemovedStyleItemDatas) {
    if (!item->IsLinkedToModel() || item->IsAdditional()) continue;
    const std::string key = item->HolderKey();
    if (auto holder = holders.find(key); holder != holders.end()) {
      // The additional items on this mesh lose their textures and their renderer, but stay in the
      // holder and in the worn map. That is what lets `AddMainStyleItem` put them on the next
      // mesh.
      pNeedReAddedAdditionalItemMapKeys.insert(key);
      for (const std::string& additional : holder->second.NContents()) {
        ZuliDressStyleCategoryItemData* data = CurrStyleItemData(additional);
        if (data && renderers.contains(additional)) unsetRecipe(additional, *data);
      }
    }
    if (const auto found = renderers.find(name); found != renderers.end()) {
      // Copied out because `unsetRecipe` erases the map entry that `found` points to.
      const Ref<SkinnedMeshRenderer> renderer = found->second;
      unsetRecipe(name, *item);
      if (renderer) {
        const Ref<SceneObject> mesh = &renderer->Object();
        // Detached first, so that the walk over the character's nodes in `AddMainStyleItem` does
        // not meet the old mesh, whenever the destruction takes effect.
        mesh->Trans().SetParent(nullptr);
        Destroy(mesh);
      }
    }
    // Whatever became of its mesh, a worn main item holds its base material and its model.
    item->linkedModelPackBundleData->UnuseMaterial(item->linkedModelItemInfo->materialInfo.shaderName);
    item->linkedModelPackBundleData->UnuseModel(item->linkedAssetItemInfo->name);
    pWillCleanedBundleDatas.push_back(item->linkedModelPackBundleData);
    LogInfo("[Style Update] remove dress item (main): [{}] {}", name, ModelItemName(*item));
  }
  // Covers items without a model as well, which both loops above skip.
  for (const auto& [name, item] : mSelected->willRemovedStyleItemDatas) ForgetWornItem(*item);
}

// Gives back everything that a character's outfit holds, working from the record alone and not
// from its meshes or materials. The skin name comes from the record too, as it need not belong to
// the selected character. Renderer entries, holders and icons are not touched.
void ZuliDressController::ReleaseWornAssets(DressCharacterData& record) {
  const std::string skin = record.currSkinItemData ? record.currSkinItemData->Name() : std::string();
  CleanList cleaned;
  for (const auto& [name, item] : record.currStyleItemDatas) {
    if (!item->IsLinkedToModel()) continue;
    ZuliDressModelPackBundleRefData& pack = *item->linkedModelPackBundleData;
    const ZuliDressMaterialInfo& recipe = item->linkedModelItemInfo->materialInfo;
    for (const std::string& texture : ZuliDressAssetManager::StyleItemMaterialTextureNames(recipe, skin)) {
      pack.UnuseTexture(texture);
    }
    // Only main items took a base material and a model. A main item with two textures gives back
    // four uses, an additional one with two textures just those two.
    if (!item->IsAdditional()) {
      pack.UnuseMaterial(recipe.shaderName);
      pack.UnuseModel(item->linkedAssetItemInfo->name);
    }
    if (record.currSkinItemData) record.currSkinItemData->UnuseByStyleItem(name);
    item->LinkedSuitsDressed(false, &record);
    cleaned.push_back(&pack);
  }
  record.currStyleItemDatas.clear();
  CleanBundles(cleaned);
}

// Clears the bookkeeping of a worn item but gives back no assets; callers must have done that
// before. The worn map holds pointers, so erasing the entry leaves `item` itself intact.
void ZuliDressController::ForgetWornItem(ZuliDressStyleCategoryItemData& item) {
  item.SelectIcon(false);
  if (mSelected->currSkinItemData) mSelected->currSkinItemData->UnuseByStyleItem(item.Name());
  item.LinkedSuitsDressed(false, mSelected);
  mSelected->currStyleItemDatas.erase(item.Name());
}

// Puts main items on before additional ones, whatever their order in the queue, because an
// additional item needs the mesh and material of its main item.
void ZuliDressController::AddStyleItems(HolderKeys& pNeedReAddedAdditionalItemMapKeys) {
  std::vector<ZuliDressStyleCategoryItemData*> dressed;
  for (const auto& [name, item] : mSelected->willAddedStyleItemDatas) {
    if (!item->IsAdditional() && CanBeShown(*item, false) &&
        AddMainStyleItem(*item, pNeedReAddedAdditionalItemMapKeys)) {
      dressed.push_back(item);
    }
  }
  for (const auto& [name, item] : mSelected->willAddedStyleItemDatas) {
    if (item->IsLinkedToModel() && item->IsAdditional() && AddAdditionalStyleItem(*item)) dressed.push_back(item);
  }
  // In queue order.
  std::vector<ZuliDressStyleCategoryItemData*> ordered;
  for (const auto& [name, item] : mSelected->willAddedStyleItemDatas) {
    // Items that could not be put on are missing from `dressed`, so they get no selected icon and
    // do not count for their suits.
    if (std::ranges::find(dressed, item) != dressed.end()) ordered.push_back(item);
  }
  // Runs after everything is on, since the position offset depends on which other items are worn.
  for (ZuliDressStyleCategoryItemData* item : ordered) {
    DressUpdateItemPositionOffset(*item);
    item->LinkedSuitsDressed(true, mSelected);
    item->SelectIcon(true);
    if (mSelected->currSkinItemData) mSelected->currSkinItemData->UseByStyleItem(item->Name(), item);
  }
}

// Builds the item's mesh on the character's bones; the item can be shown (`CanBeShown`).
bool ZuliDressController::AddMainStyleItem(ZuliDressStyleCategoryItemData& item, HolderKeys& reAddedKeys) {
  const std::string& name = item.Name();
  ZuliDressModelPackBundleRefData& pack = *item.linkedModelPackBundleData;
  const std::string& assetName = item.linkedAssetItemInfo->name;
  const ZuliDressMaterialInfo& recipe = item.linkedModelItemInfo->materialInfo;
  const std::string skin = SkinName();
  std::shared_ptr<Material> material = StyleItemGenerateMaterial(recipe, skin, pack);
  // This use and the one of the base material stay open while the item is worn, until
  // `RemoveStyleItems` or `ReleaseWornAssets` returns them.
  const std::shared_ptr<ZuliDressModelHolder> holder = pack.UseModel(assetName);
  Transform& character = *mCharacterTrans;
  // Gathered before the mesh is created, so that none of the new mesh's own nodes can be taken for
  // a bone of the character.
  const auto nodes = NodesByName(character);
  const Ref<SceneObject> mesh = holder->model->InstantiateMesh(character);
  mesh->SetName(assetName);
  const auto renderer = mesh->GetComponent<SkinnedMeshRenderer>();
  // A bone that the character lacks keeps its place in the list, so that the others still match the mesh.
  std::vector<Ref<Transform>> bones;
  for (const std::string& bone : holder->boneNames) {
    const auto found = nodes.find(bone);
    bones.push_back(found == nodes.end() ? nullptr : found->second);
  }
  renderer->SetBones(std::move(bones));
  renderer->SetOwnMaterial(material);
  mSelected->dressedSytleItemLinkedRenderers[name] = renderer;

  const std::string key = item.HolderKey();
  auto& holders = mSelected->currMainAdditionalItemMaps;
  // The previous main item under this key was taken off in the same update. The holder gets the
  // new name, and its additional items are applied to the new material and pointed to the new
  // renderer. Erasing the key keeps `RemoveUnusedAdditionalStyleItems` from taking them off
  // afterwards.
  if (reAddedKeys.contains(key)) {
    reAddedKeys.erase(key);
    AdditionalItemHolder& additionalHolder = holders.at(key);
    additionalHolder.SetOneContent(name);
    for (const std::string& additional : additionalHolder.NContents()) {
      const ZuliDressStyleCategoryItemData* data = CurrStyleItemData(additional);
      if (!data) continue;
      StyleItemUpdateMaterialInfo(*material, data->linkedModelItemInfo->materialInfo, skin,
                                  *data->linkedModelPackBundleData);
      mSelected->dressedSytleItemLinkedRenderers[additional] = renderer;
    }
  } else if (!holders.contains(key)) {
    holders.emplace(key, AdditionalItemHolder(name));
  }
  mSelected->currStyleItemDatas[name] = &item;
  LogInfo("[Style Update] add dress item (main): [{}] {}", name, ModelItemName(item));
  return true;
}

// Draws the item onto the mesh of its main item by changing that material in place. All checks
// come before the first texture is used, so returning false leaves nothing to undo and the item is
// not recorded as worn.
bool ZuliDressController::AddAdditionalStyleItem(ZuliDressStyleCategoryItemData& item) {
  const std::string& name = item.Name();
  auto& holders = mSelected->currMainAdditionalItemMaps;
  auto holder = holders.find(item.HolderKey());
  if (holder == holders.end()) return false;
  auto& renderers = mSelected->dressedSytleItemLinkedRenderers;
  // The holder knows the main item just by name; the renderer shows whether it is really there.
  const auto main = renderers.find(holder->second.OneContent());
  if (main == renderers.end() || !main->second) return false;
  const Ref<SkinnedMeshRenderer> renderer = main->second;
  if (!renderer->SharedMaterial()) return false;
  StyleItemUpdateMaterialInfo(*renderer->SharedMaterial(), item.linkedModelItemInfo->materialInfo, SkinName(),
                              *item.linkedModelPackBundleData);
  renderers[name] = renderer;
  holder.value().AddNContent(name);
  mSelected->currStyleItemDatas[name] = &item;
  LogInfo("[Style Update] add dress item (additional): [{}] {}", name, ModelItemName(item));
  return true;
}

// Forgets the additional items whose main item went away without a successor. Their textures were
// already given back when the old material was undone, so only the bookkeeping and the cleaning of
// their bundles remain.
void ZuliDressController::RemoveUnusedAdditionalStyleItems(const HolderKeys& pUnusedAdditionalItemMapKeys,
                                                           CleanList& pWillCleanedBundleDatas) {
  auto& holders = mSelected->currMainAdditionalItemMaps;
  for (const std::string& key : pUnusedAdditionalItemMapKeys) {
    auto holder = holders.find(key);
    if (holder == holders.end()) continue;
    for (const std::string& name : holder->second.NContents()) {
      ZuliDressStyleCategoryItemData* item = CurrStyleItemData(name);
      if (!item) continue;
      pWillCleanedBundleDatas.push_back(item->linkedModelPackBundleData);
      ForgetWornItem(*item);
      LogInfo("[Style Update] remove unused additional dress item: [{}] {}", name, ModelItemName(*item));
    }
    // Erased after the loop, which reads its names from this holder. The next main item with the
    // key starts with a new one.
    holders.erase(key);
  }
}

// Looks for a link between this item and a worn one in both directions, first in the item's own
// list and then in the lists of worn items. Only the first link found is applied.
void ZuliDressController::DressUpdateItemPositionOffset(const ZuliDressStyleCategoryItemData& pItemData) {
  const ZuliDressModelAssetInfo* asset = pItemData.linkedAssetItemInfo;
  if (!asset) return;
  const auto wornAsset = [](const ZuliDressStyleCategoryItemData* item) -> const ZuliDressModelAssetInfo* {
    return item->linkedAssetItemInfo;
  };
  // `OffsetLinkAsset` and `Offsets` are parallel. If an asset lists X and Y and only Y is worn,
  // the second offset is set on this item's material.
  for (size_t i = 0; i < asset->OffsetLinkAsset.size(); ++i) {
    const bool linked = std::ranges::any_of(mSelected->currStyleItemDatas, [&](const auto& worn) {
      const auto* other = wornAsset(worn.second);
      return other && other->name == asset->OffsetLinkAsset[i];
    });
    if (!linked) continue;
    if (Material* material = WornMaterial(pItemData.Name()))
      material->SetVector(kPositionOffsetProperty, asset->Offsets[i]);
    return;
  }
  // Here the worn item names the new one, so the offset goes on the material of the worn item. Its
  // place in the list of links selects the matching offset.
  for (const auto& [name, worn] : mSelected->currStyleItemDatas) {
    const auto* other = wornAsset(worn);
    if (!other) continue;
    const auto link = std::ranges::find(other->OffsetLinkAsset, asset->name);
    if (link == other->OffsetLinkAsset.end()) continue;
    if (Material* material = WornMaterial(name)) {
      material->SetVector(kPositionOffsetProperty, other->Offsets[link - other->OffsetLinkAsset.begin()]);
    }
    return;
  }
}

}  // namespace glimmora::ZuliCommon::DressOrganization
