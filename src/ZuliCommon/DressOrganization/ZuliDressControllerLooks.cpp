// Skins, the suit and light effects, the idle animations, and the material recipes of the dressing engine.
#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/DressOrganization/ZuliDressIdleAnimations.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "ZuliCommon/SceneManagement/ZuliSkinnedMeshParticleEffect.h"
#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// Seconds until SuitEffect ends a suit effect that no later play has taken over.
constexpr float kSuitEffectSeconds = 10;
constexpr float kPhotoSuitEffectSeconds = 5;
// Passed to DressShowDressedEffect, where they multiply the emission ratios of the light.
constexpr float kLoopedLightFactor = 4;
constexpr float kLightFactor = 1;
constexpr float kPhotoLightFactor = 4;

void PlaySound(SceneObject& object) {
  if (const auto sound = object.GetComponent<AudioSource>()) sound->Play();
}

}  // namespace

// Material recipes

std::shared_ptr<Material> ZuliDressController::StyleItemGenerateMaterial(const ZuliDressMaterialInfo& pMaterialInfo,
                                                                         const std::string& pSkinName,
                                                                         ZuliDressModelPackBundleRefData& pBundleData) {
  // This use of the base material is given back by UnuseMaterial in UpdateDressSkin, under the
  // same shader name.
  const std::shared_ptr<Material> base = pBundleData.UseMaterial(pMaterialInfo.shaderName);
  if (!base) return nullptr;
  // Recipes write into a copy, so that other items built from the same base keep their look.
  std::shared_ptr<Material> material = base->Copy();
  StyleItemUpdateMaterialInfo(*material, pMaterialInfo, pSkinName, pBundleData);
  return material;
}

// The common properties go first and the skin's second, so the skin wins where both name the same
// property: a common float of 0.2 and a skin float of 0.8 end as 0.8. A skin unknown to the recipe
// leaves just the common part.
void ZuliDressController::StyleItemUpdateMaterialInfo(Material& pMaterial, const ZuliDressMaterialInfo& pMaterialInfo,
                                                      const std::string& pSkinName,
                                                      ZuliDressModelPackBundleRefData& pBundleData) {
  StyleItemSetMaterialPropertyInfo(pMaterial, pMaterialInfo.commonPropertyInfo, pBundleData);
  if (const auto* skin = pMaterialInfo.SkinPropertyInfo(pSkinName)) {
    StyleItemSetMaterialPropertyInfo(pMaterial, *skin, pBundleData);
  }
}

// The counterpart of StyleItemUpdateMaterialInfo. It must get the skin name the recipe was applied
// with, or the textures given back are not the ones that were taken.
void ZuliDressController::StyleItemResumeMaterialInfo(Material& pMaterial, const ZuliDressMaterialInfo& pMaterialInfo,
                                                      const std::string& pSkinName,
                                                      ZuliDressModelPackBundleRefData& pBundleData) {
  StyleItemUnsetMaterialPropertyInfo(pMaterial, pMaterialInfo.commonPropertyInfo, pBundleData);
  if (const auto* skin = pMaterialInfo.SkinPropertyInfo(pSkinName)) {
    StyleItemUnsetMaterialPropertyInfo(pMaterial, *skin, pBundleData);
  }
}

// Anisotropic filtering is not a thing of the engine's textures, so the recipe's levels are not applied.
void ZuliDressController::StyleItemSetMaterialPropertyInfo(Material& pMaterial,
                                                           const ZuliDressMaterialPropertyInfo& pPropertyInfo,
                                                           ZuliDressModelPackBundleRefData& pBundleData) {
  // Names and values are parallel lists matched by index, so each value list must be at least as
  // long as its list of names.
  for (size_t i = 0; i < pPropertyInfo.texturePropertys.size(); ++i) {
    pMaterial.SetTexture(pPropertyInfo.texturePropertys[i], pBundleData.UseTexture(pPropertyInfo.textures[i]));
  }
  for (size_t i = 0; i < pPropertyInfo.colorePropertys.size(); ++i) {
    pMaterial.SetColor(pPropertyInfo.colorePropertys[i], ToColor(pPropertyInfo.coloreValues[i]));
  }
  for (size_t i = 0; i < pPropertyInfo.floatPropertys.size(); ++i) {
    pMaterial.SetFloat(pPropertyInfo.floatPropertys[i], pPropertyInfo.floatValues[i]);
  }
}

// Only textures are undone, because they are what was taken from the bundle. Colours and floats
// keep their values until another recipe writes them or the material is replaced.
void ZuliDressController::StyleItemUnsetMaterialPropertyInfo(Material& pMaterial,
                                                             const ZuliDressMaterialPropertyInfo& pPropertyInfo,
                                                             ZuliDressModelPackBundleRefData& pBundleData) {
  for (size_t i = 0; i < pPropertyInfo.texturePropertys.size(); ++i) {
    pBundleData.UnuseTexture(pPropertyInfo.textures[i]);
    pMaterial.SetTexture(pPropertyInfo.texturePropertys[i], nullptr);
  }
}

// Skins

bool ZuliDressController::StyleItemIsSkinned(const std::string& pSkinName) const {
  const ZuliDressSkinCategoryItemData* skin = CurrSkinItemData();
  return skin && skin->Name() == pSkinName;
}

// Only notes the switch; UpdateDressSkin carries it out. Worn items that lack the new skin are
// left out and so keep their present material. Null cancels a pending switch.
void ZuliDressController::PrepareSwitchSkin(ZuliDressSkinCategoryItemData* pData) {
  if (!mSelected) return;
  mSelected->willSwitchedSkinItemData = pData;
  mSelected->willSwitchedSkinStyleItemDatas.clear();
  if (!pData) return;
  for (const auto& [name, item] : mSelected->currStyleItemDatas) {
    if (item->ContainSkin(pData->Name())) mSelected->willSwitchedSkinStyleItemDatas.emplace(name, item);
  }
}

// Without a pending switch the answer is false, not true. A pending switch that affects no worn
// item is ready at once.
bool ZuliDressController::AllWillSwitchSkinItemsIsReady() {
  if (!mSelected || !mSelected->willSwitchedSkinItemData) return false;
  const std::string& skin = mSelected->willSwitchedSkinItemData->Name();
  bool ready = true;
  for (const auto& [name, item] : mSelected->willSwitchedSkinStyleItemDatas) {
    // Progress is asked for each item, even after one was found unfinished, because the call
    // stands left of the &&.
    ready = mAssetManager->StyleItemProgress(*item, skin) >= 1 && ready;
  }
  return ready;
}

// Works in passes, because additional items have no material of their own but write into that of
// the main item that holds them. The old recipes are undone while the old materials still exist,
// the main items then get new materials, and the additional recipes go on top. Everything the
// switch needs should be loaded before, which AllWillSwitchSkinItemsIsReady tells.
void ZuliDressController::UpdateDressSkin() {
  if (!mSelected || !mSelected->willSwitchedSkinItemData) return;
  // Both names are read now, since the record's skin fields change at the end.
  const std::string oldSkin = SkinName();
  const std::string newSkin = mSelected->willSwitchedSkinItemData->Name();
  auto& renderers = mSelected->dressedSytleItemLinkedRenderers;
  auto& holders = mSelected->currMainAdditionalItemMaps;
  // A copy, so that the passes all run over the same items whatever happens to the record
  // meanwhile.
  const StyleItemMap affected = mSelected->willSwitchedSkinStyleItemDatas;
  const auto recipe = [](const ZuliDressStyleCategoryItemData& item) -> const ZuliDressMaterialInfo& {
    return item.linkedModelItemInfo->materialInfo;
  };
  CleanList cleaned;
  HolderKeys remembered;
  // First pass: affected additional items take their textures out of the holder's material before
  // the next pass drops it.
  for (const auto& [name, item] : affected) {
    if (!item->IsAdditional() || !renderers.contains(name)) continue;
    if (Material* material = WornMaterial(name)) {
      StyleItemResumeMaterialInfo(*material, recipe(*item), oldSkin, *item->linkedModelPackBundleData);
    }
    cleaned.push_back(item->linkedModelPackBundleData);
    LogInfo("[Skin Switch] remove old skin material (additional): [{}] {} -> {}", name, item->linkedModelItemInfo->name,
            oldSkin);
  }
  // Second pass: affected main items give up their old material.
  for (const auto& [name, item] : affected) {
    if (item->IsAdditional() || !renderers.contains(name)) continue;
    const auto renderer = renderers.at(name);
    if (!renderer) continue;
    Material& material = *renderer->SharedMaterial();
    if (const auto holder = holders.find(item->HolderKey()); holder != holders.end()) {
      // Remembers that this holder lost its material with additional items on it. The key is
      // struck off again once a new material is in place.
      remembered.insert(holder->first);
      for (const std::string& additional : holder->second.NContents()) {
        const ZuliDressStyleCategoryItemData* data = CurrStyleItemData(additional);
        // An additional item that lacks the new skin is not in the affected set, so the first pass
        // did not undo it. It still sits on the material that is about to go, so its textures are
        // given back here. Affected ones are skipped, or they would be given back twice.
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
  // Third pass: a new material for each affected main item, built with the new skin.
  for (const auto& [name, item] : affected) {
    if (item->IsAdditional() || !renderers.contains(name)) continue;
    const auto renderer = renderers.at(name);
    if (!renderer) continue;
    std::shared_ptr<Material> material =
        StyleItemGenerateMaterial(recipe(*item), newSkin, *item->linkedModelPackBundleData);
    // The item is left without a material of its own, and its key stays in the remembered set.
    if (!material) {
      LogWarning("[Skin Switch] dress item [{}] has no material for skin [{}].", name, newSkin);
      continue;
    }
    renderer->SetOwnMaterial(material);
    const std::string key = item->HolderKey();
    if (remembered.contains(key)) {
      remembered.erase(key);
      for (const std::string& additional : holders.at(key).NContents()) {
        const ZuliDressStyleCategoryItemData* data = CurrStyleItemData(additional);
        // Puts back the additional items that the switch itself does not affect, since the fresh
        // material knows nothing of them. Their recipe has no entry for the new skin, so what they
        // get is the common part.
        if (data && !affected.contains(additional)) {
          StyleItemUpdateMaterialInfo(*material, recipe(*data), newSkin, *data->linkedModelPackBundleData);
        }
      }
    }
    LogInfo("[Skin Switch] add new skin material (main): [{}] {} -> {}", name, item->linkedModelItemInfo->name,
            newSkin);
  }
  // Last pass: affected additional items write their new look into the holder's material, which by
  // now is the new one if the holder was switched too.
  for (const auto& [name, item] : affected) {
    if (!item->IsAdditional() || !renderers.contains(name) || !holders.contains(item->HolderKey())) continue;
    if (Material* material = WornMaterial(name)) {
      StyleItemUpdateMaterialInfo(*material, recipe(*item), newSkin, *item->linkedModelPackBundleData);
    }
    LogInfo("[Skin Switch] add new skin material (additional): [{}] {} -> {}", name, item->linkedModelItemInfo->name,
            newSkin);
  }
  // What is left in the set are holders that got no new material, so their additional items have
  // nothing to show on.
  RemoveUnusedAdditionalStyleItems(remembered, cleaned);
  // The old icon is deselected before the new one is selected, so switching to the skin already
  // worn still ends with its icon selected.
  if (mSelected->currSkinItemData) mSelected->currSkinItemData->SelectIcon(false);
  mSelected->currSkinItemData = mSelected->willSwitchedSkinItemData;
  mSelected->willSwitchedSkinItemData = nullptr;
  mSelected->currSkinItemData->SelectIcon(true);
  // Cleaning waits until the new recipes have taken their materials and textures, since the old
  // and the new look can share a bundle.
  CleanBundles(cleaned);
}

// Effects

void ZuliDressController::SetMainCharacterSuitEffect(const Ref<ParticleSystem>& effect) {
  mCharacterSuitEffect = effect;
  mCharacterSuitEffectId = -1;
}

// Returns without waiting for the effect to end; the routine does the waiting.
void ZuliDressController::DressShowSuitEffect(bool pIsShowed, float pDuration) {
  StartRoutine(SuitEffect(pIsShowed, pDuration));
}

// The id tells overlapping plays apart: a play numbered 0 that wakes after play 1 has begun does
// not stop it. With sound disabled the effect still plays, only silently.
Routine ZuliDressController::SuitEffect(bool pIsShowed, float pDuration) {
  if (!mCharacterSuitEffect) {
    LogWarning(
        "ZuliDressMainController->DressShowSuitEffect: main character suit effect object not be set, will not show "
        "any effect.");
    co_return;
  }
  if (!pIsShowed) {
    mCharacterSuitEffect->Stop();
    mCharacterSuitEffectId = -1;
    if (const auto sound = mCharacterSuitEffect->Object().GetComponent<AudioSource>()) sound->Stop();
    co_return;
  }
  if (!mDressSoundEffectDisabled) PlaySound(mCharacterSuitEffect->Object());
  const int id = ++mCharacterSuitEffectId;
  mCharacterSuitEffect->Play();
  co_await Seconds(pDuration);
  if (mCharacterSuitEffectId == id && mCharacterSuitEffect) {
    mCharacterSuitEffect->Stop();
    mCharacterSuitEffectId = -1;
  }
}

// Replaces the light on the mesh of a worn item and attaches the new one with its local transform
// reset. An item that is not worn, or whose renderer is gone, is passed over without a warning.
void ZuliDressController::DressShowDressedEffect(const ZuliDressStyleCategoryItemData* pItemData, float pFactor,
                                                 bool pIsLooped, bool pSoundEnabled) {
  if (!mLightEffectTemplate) {
    LogWarning("ZuliDressMainController->DressShowDressedEffect: no light effect template is set, will not show it.");
    return;
  }
  if (!pItemData || !mSelected) return;
  const auto found = mSelected->dressedSytleItemLinkedRenderers.find(pItemData->Name());
  if (found == mSelected->dressedSytleItemLinkedRenderers.end() || !found->second) return;
  SceneObject& mesh = found->second->Object();
  // Removed immediately rather than later, so the old light and the new one are not on the mesh
  // together.
  for (const auto& effect : mesh.GetComponentsInChildren<ZuliSkinnedMeshParticleEffect>(Among::All)) {
    DestroyNow(Ref<SceneObject>(&effect->Object()));
  }
  const Ref<SceneObject> instance = Instantiate(mLightEffectTemplate, mesh.Trans());
  if (!instance) return;
  instance->Trans().ResetLocal();
  if (const auto effect = instance->GetComponent<ZuliSkinnedMeshParticleEffect>()) {
    // Set on the fresh instance, so the factor does not build up from call to call: 4 stays 4
    // times the template's ratios.
    effect->isLooped = pIsLooped;
    effect->emitCountRatioMin *= pFactor;
    effect->emitCountRatioMax *= pFactor;
  }
  if (pSoundEnabled && !mDressSoundEffectDisabled) PlaySound(*instance);
}

bool ZuliDressController::AnyWornSuitIsComplete() const {
  for (const auto& [name, item] : CurrStyleItemDatas()) {
    for (const ZuliDressSuitData* suit : item->linkedSuitDatas) {
      if (suit->AllItemIsDressed()) return true;
    }
  }
  return false;
}

// Goes through the items waiting in the add queue, not the whole outfit, and dereferences the
// selection without a check, so a character must be selected.
void ZuliDressController::ShowDressEffects() {
  const bool suit = AnyWornSuitIsComplete();
  bool sound = !suit;
  DressShowSuitEffect(suit, kSuitEffectSeconds);
  for (const auto& [name, item] : mSelected->willAddedStyleItemDatas) {
    bool looped = false;
    if (!mAssetManager->ShouldShowDressedEffect(item->StyleItemInfo().category, looped)) continue;
    DressShowDressedEffect(item, looped ? kLoopedLightFactor : kLightFactor, looped, sound);
    // Only one light per call is allowed to sound, so that several new items are not heard on top
    // of each other.
    sound = false;
  }
}

void ZuliDressController::ShowTappedDressEffect(const ZuliDressStyleCategoryItemData* pItemData) {
  if (!pItemData) {
    LogWarning("No Item to Show Dress Effect.");
    return;
  }
  // Looks at the suits this item belongs to. When none is complete the suit effect is stopped, and
  // the item's light may sound in its place.
  const bool suit = std::ranges::any_of(pItemData->linkedSuitDatas,
                                        [](const ZuliDressSuitData* each) { return each->AllItemIsDressed(); });
  DressShowSuitEffect(suit, kSuitEffectSeconds);
  bool looped = false;
  if (mAssetManager->ShouldShowDressedEffect(pItemData->StyleItemInfo().category, looped)) {
    DressShowDressedEffect(pItemData, looped ? kLoopedLightFactor : kLightFactor, looped, !suit);
  }
}

void ZuliDressController::DressShowPhotoSuitEffect() { DressShowSuitEffect(true, kPhotoSuitEffectSeconds); }

// Covers the whole outfit, whereas ShowDressEffects lights only new items.
void ZuliDressController::DressShowPhotoDressedEffect() {
  for (const auto& [name, item] : CurrStyleItemDatas()) {
    if (mAssetManager->ShouldShowPhotoDressedEffect(item->StyleItemInfo().category)) {
      DressShowDressedEffect(item, kPhotoLightFactor, false, true);
    }
  }
}

// Idle animations

std::optional<std::vector<std::string>> ZuliDressController::GetStyleItemSpecialAnimationNames(
    const ZuliDressStyleCategoryItemData* pItemData) const {
  // Asks the item first and its category only if the item lists nothing. An item of an unknown
  // category without a list yields no value.
  if (!pItemData) return std::nullopt;
  const ZuliDressStyleItemInfo& info = pItemData->StyleItemInfo();
  if (!info.specAnims.empty()) return info.specAnims;
  const ZuliDressGlobalCatetoryInfo* category = mAssetManager->GetDressCategoryInfo(info.category);
  if (category && !category->specAnims.empty()) return category->specAnims;
  return std::nullopt;
}

// To be called after the outfit has changed, as it reads the worn items and not the queues. Items
// without a wish are passed on too, as entries without a value.
void ZuliDressController::UpdateCharacterIdleAnimations() {
  if (!mSelected || !mSelected->characterAnimPlayer) return;
  const auto& registered = mAssetManager->RoleAvailableIdleAnimPlayerData();
  if (!registered) return;
  std::vector<std::optional<std::vector<std::string>>> asked;
  for (const auto& [name, item] : mSelected->currStyleItemDatas)
    asked.push_back(GetStyleItemSpecialAnimationNames(item));
  const auto set = NarrowedIdleAnimSet(*registered, CommonSpecialAnimationNames(asked));
  mSelected->characterAnimPlayer->UpdateAnimationDatas(set, true, true);
}

void ZuliDressController::SwitchCharacterIdleAnimation() {
  if (mSelected && mSelected->characterAnimPlayer) mSelected->characterAnimPlayer->SwitchAnimation(true);
}

// The player belongs to the selected record, while the Animation is looked up on mCharacterTrans
// and may be missing. On resuming, the player is enabled before it is asked to switch.
void ZuliDressController::StopCharacterIdleAnimation(bool pIsStoped) {
  if (!mSelected || !mSelected->characterAnimPlayer) return;
  const auto& player = mSelected->characterAnimPlayer;
  const auto animation = mCharacterTrans ? mCharacterTrans->Object().GetComponent<Animation>() : nullptr;
  player->SetEnabled(!pIsStoped);
  if (pIsStoped) {
    player->StopAnimation();
    if (animation) animation->Stop();
    player->SetEnabled(false);
  } else {
    player->SetEnabled(true);
    if (animation) animation->PlayDefault();
    player->SwitchAnimation(true);
  }
}

}  // namespace glimmora::ZuliCommon::DressOrganization
