// The suit and light effects, and the idle animations that the worn items ask for.
#include <algorithm>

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
#include "engine/render/SkinnedMeshRenderer.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// How long a suit effect plays before SuitEffect stops it again.
constexpr float kSuitEffectSeconds = 10;
constexpr float kPhotoSuitEffectSeconds = 5;
// Light factors multiply the template's emission ratios, so a looped light emits four times what a
// plain one does.
constexpr float kLoopedLightFactor = 4;
constexpr float kLightFactor = 1;
constexpr float kPhotoLightFactor = 4;

void PlaySound(SceneObject& object) {
  if (const auto sound = object.GetComponent<AudioSource>()) sound->Play();
}

}  // namespace

// An id of -1 stands for no running effect; the next play then counts up to 0.
void ZuliDressController::SetMainCharacterSuitEffect(const Ref<ParticleSystem>& effect) {
  mCharacterSuitEffect = effect;
  mCharacterSuitEffectId = -1;
}

void ZuliDressController::DressShowSuitEffect(bool pIsShowed, float pDuration) {
  StartRoutine(SuitEffect(pIsShowed, pDuration));
}

// Each play takes the next id and compares it after the wait. If a second play starts while the
// first still waits, the ids are 0 and 1; the first wakes, finds 1 instead of 0 and leaves the
// effect running for the second. Stopping ignores the duration and silences the sound as well.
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
  // The effect is tested again because it may have been destroyed or replaced during the wait.
  if (mCharacterSuitEffectId == id && mCharacterSuitEffect) {
    mCharacterSuitEffect->Stop();
    mCharacterSuitEffectId = -1;
  }
}

// Needs the item to be worn by the selected character with a live renderer; otherwise nothing is
// shown. The light is hung under the item's mesh.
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
  // Lights already on this mesh go at once, so that repeated calls do not pile them up.
  for (const auto& effect : mesh.GetComponentsInChildren<ZuliSkinnedMeshParticleEffect>(Among::All)) {
    DestroyNow(Ref<SceneObject>(&effect->Object()));
  }
  const Ref<SceneObject> instance = Instantiate(mLightEffectTemplate, mesh.Trans());
  if (!instance) return;
  instance->Trans().ResetLocal();
  if (const auto effect = instance->GetComponent<ZuliSkinnedMeshParticleEffect>()) {
    // The factor scales both ends of the range: ratios of 0.5 and 1 with a factor of 4 become 2
    // and 4. Only this instance changes, not the template.
    effect->isLooped = pIsLooped;
    effect->emitCountRatioMin *= pFactor;
    effect->emitCountRatioMax *= pFactor;
  }
  if (pSoundEnabled && !mDressSoundEffectDisabled) PlaySound(*instance);
}

// One complete suit is enough, and suits are reached only through the items that are worn.
bool ZuliDressController::AnyWornSuitIsComplete() const {
  for (const auto& [name, item] : CurrStyleItemDatas()) {
    for (const ZuliDressSuitData* suit : item->linkedSuitDatas) {
      if (suit->AllItemIsDressed(mSelected)) return true;
    }
  }
  return false;
}

// Reads the add queue, so it has to run while the newly added items are still in it, and it needs
// a selected character.
void ZuliDressController::ShowDressEffects() {
  const bool suit = AnyWornSuitIsComplete();
  // A complete suit brings its own sound, so the lights stay silent then. Otherwise the first item
  // that qualifies is allowed to sound: with three such items the flags are true, false, false.
  bool sound = !suit;
  DressShowSuitEffect(suit, kSuitEffectSeconds);
  for (const auto& [name, item] : mSelected->willAddedStyleItemDatas) {
    bool looped = false;
    if (!mAssetManager->ShouldShowDressedEffect(item->StyleItemInfo().category, looped)) continue;
    DressShowDressedEffect(item, looped ? kLoopedLightFactor : kLightFactor, looped, sound);
    sound = false;
  }
}

// Only the suits of the tapped item count here, not those of the whole outfit. If none is
// complete, the call with false also stops a suit effect that is still playing.
void ZuliDressController::ShowTappedDressEffect(const ZuliDressStyleCategoryItemData* pItemData) {
  if (!pItemData) {
    LogWarning("No Item to Show Dress Effect.");
    return;
  }
  const bool suit = std::ranges::any_of(
      pItemData->linkedSuitDatas, [this](const ZuliDressSuitData* each) { return each->AllItemIsDressed(mSelected); });
  DressShowSuitEffect(suit, kSuitEffectSeconds);
  bool looped = false;
  if (mAssetManager->ShouldShowDressedEffect(pItemData->StyleItemInfo().category, looped)) {
    DressShowDressedEffect(pItemData, looped ? kLoopedLightFactor : kLightFactor, looped, !suit);
  }
}

void ZuliDressController::DressShowPhotoSuitEffect() { DressShowSuitEffect(true, kPhotoSuitEffectSeconds); }

// Uses a category rule of its own, separate from the one for dressing. Each light is a single
// burst with its sound allowed.
void ZuliDressController::DressShowPhotoDressedEffect() {
  for (const auto& [name, item] : CurrStyleItemDatas()) {
    if (mAssetManager->ShouldShowPhotoDressedEffect(item->StyleItemInfo().category)) {
      DressShowDressedEffect(item, kPhotoLightFactor, false, true);
    }
  }
}

// The item's own list wins over that of its category; the two are never merged. No value means
// that the item has no wish, which differs from an empty list.
std::optional<std::vector<std::string>> ZuliDressController::GetStyleItemSpecialAnimationNames(
    const ZuliDressStyleCategoryItemData* pItemData) const {
  if (!pItemData) return std::nullopt;
  const ZuliDressStyleItemInfo& info = pItemData->StyleItemInfo();
  if (!info.specAnims.empty()) return info.specAnims;
  const ZuliDressGlobalCatetoryInfo* category = mAssetManager->GetDressCategoryInfo(info.category);
  if (category && !category->specAnims.empty()) return category->specAnims;
  return std::nullopt;
}

// Collects one entry per worn item, including those without a wish, and narrows the registered set
// by what they have in common. Without registered animations the player keeps what it has.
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

// Stopping halts both the idle player and the character's Animation. Resuming enables the player
// first, starts the default clip and then has the player switch to one of its own. A character
// without an Animation component still has its player handled.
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
