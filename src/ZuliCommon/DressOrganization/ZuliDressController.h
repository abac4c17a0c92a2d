#pragma once

#include <map>

#include "ZuliCommon/DressOrganization/DressCharacterData.h"
#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "engine/core/Component.h"

namespace glimmora {
class Material;
class ParticleSystem;
}  // namespace glimmora

namespace glimmora::ZuliCommon::DressOrganization {

// The dressing engine: one component for the whole run that loads the catalogue, puts its items on rigged characters
// and takes them off. It dresses one selected character at a time. It is also where the downloads of the asset
// references run.
class ZuliDressController final : public Component {
 public:
  enum class DressPrepareStatus { Non, DataPrepare, DataReady, ModelPrepare, AllReady };

  // Null before the first one woke.
  static Ref<ZuliDressController> SharedController();

  void Describe(Fields& fields) override;

  // Preparation. The first loads and links the catalogue, once a run and only after the game has registered its
  // settings; the second loads the basic outfit and the selected character's queue. Each frame takes a step.
  void PrepareDressDatas();
  void PrepareBasicDress();
  bool AllsDressDataPrepareIsReady() const { return mCurrPrepareStatus == DressPrepareStatus::DataReady; }
  bool AllBasicDressPrepareIsReady() const { return mCurrPrepareStatus == DressPrepareStatus::AllReady; }
  float BasicDressPrepareTotalProgress() const { return mPrepareTotalProgress; }
  DressPrepareStatus CurrPrepareStatus() const { return mCurrPrepareStatus; }

  // Characters, from the catalogue's readiness on. A character seen for the first time gets its record, a basic skin
  // of its own, an idle player and a shadow; forgetting one takes everything off it and selects the one before again.
  void SetDressCharacter(const Ref<Transform>& pCharacterTrans, const std::string& pRootBoneName);
  void CleanDressCharacter(const Ref<Transform>& pCharacterTrans);
  const Ref<Transform>& CharacterTrans() const { return mCharacterTrans; }
  // Whether the engine keeps a record of that character.
  bool KnowsCharacter(const Transform& character) const;

  // Loading
  float AllWillAddedStyleItemsProgress();
  bool AllWillAddedStyleItemsIsReady() { return AllWillAddedStyleItemsProgress() >= 1; }
  bool UiCategoryIconUiAtlasesIsReady(const ZuliUIDressCategoryData* pUICategoryData);

  // The queues, which change nothing until `UpdateStyleItems`
  void PrepareAddStyleItem(const std::string& pName, ZuliDressStyleCategoryItemData* pData);
  void removePrepareAddStyleItem(const std::string& pName);  // NOLINT(readability-identifier-naming)
  void PrepareRemoveStyleItem(const std::string& pName, ZuliDressStyleCategoryItemData* pData);
  void PrepareRemoveStyleItemsByUICategory(const ZuliUIDressCategoryData* pUICategoryData);
  // One random item of each category that the dress panel shows, unless the category is left out by chance.
  void PrepareRandomStyleItems();
  // Applies both queues to the selected character and empties them. Everything they need must be loaded.
  void UpdateStyleItems(bool pShowDressEffect, bool pUpdateAnimation, bool pAddBasicIfNeeded);

  // The selected character's outfit
  bool StyleItemIsDressed(const std::string& pName) const;
  ZuliDressStyleCategoryItemData* CurrStyleItemData(const std::string& itemName) const;
  // The worn main item that the object's mesh shows.
  ZuliDressStyleCategoryItemData* GetDressStyleCategoryItemData(const Ref<SceneObject>& pObj) const;
  // What the worn items of the UI category take, the basic outfit left out.
  ZuliDressSlotItemInfo CollectDressedUICategorySlotInfo(const ZuliUIDressCategoryData* pUICategoryData) const;
  // The backgrounds of the style pack that weighs most in the outfit.
  std::optional<std::vector<std::string>> DressPriorityBackgroundNames() const;
  const StyleItemMap& CurrStyleItemDatas() const;
  const StyleItemMap& WillAddedStyleItemDatas() const;
  const StyleItemMap& WillRemovedStyleItemDatas() const;
  const LinkedRendererMap& DressedSytleItemLinkedRenderers() const;
  ZuliDressSkinCategoryItemData* CurrSkinItemData() const;
  const StyleItemMap& InitStyleItemDatas() const { return mInitStyleItemDatas; }

  // Skins
  bool StyleItemIsSkinned(const std::string& pSkinName) const;
  void PrepareSwitchSkin(ZuliDressSkinCategoryItemData* pData);
  bool AllWillSwitchSkinItemsIsReady();
  void UpdateDressSkin();

  // The editor's templates: the light effect on a worn item, and the shadow under a character.
  void SetLightEffectTemplate(std::shared_ptr<Template> effect) { mLightEffectTemplate = std::move(effect); }
  void SetShadowTemplate(std::shared_ptr<Template> shadow) { mShadowTemplate = std::move(shadow); }

  // Effects
  void SetMainCharacterSuitEffect(const Ref<ParticleSystem>& effect);
  bool DressSoundEffectDisabled() const { return mDressSoundEffectDisabled; }
  void SetDressSoundEffectDisabled(bool disabled) { mDressSoundEffectDisabled = disabled; }
  // Shows the suit effect for that long, or stops it.
  void DressShowSuitEffect(bool pIsShowed, float pDuration);
  void DressShowDressedEffect(const ZuliDressStyleCategoryItemData* pItemData, float pFactor, bool pIsLooped,
                              bool pSoundEnabled);
  void ShowTappedDressEffect(const ZuliDressStyleCategoryItemData* pItemData);
  void DressShowPhotoSuitEffect();
  void DressShowPhotoDressedEffect();
  int CharacterSuitEffectId() const { return mCharacterSuitEffectId; }

  // Idle animations
  void UpdateCharacterIdleAnimations();
  std::optional<std::vector<std::string>> GetStyleItemSpecialAnimationNames(
      const ZuliDressStyleCategoryItemData* pItemData) const;
  void SwitchCharacterIdleAnimation();
  void StopCharacterIdleAnimation(bool pIsStoped);

 protected:
  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  using CleanList = std::vector<ZuliDressModelPackBundleRefData*>;
  using HolderKeys = tsl::ordered_set<std::string>;

  // Preparation
  void InitStatusStepPrograssDatas();
  bool AllStepsPrepareIsReadyForStatus(DressPrepareStatus pStatus);
  void OnDataReady();
  DressCharacterData* FindRecord(const Transform& character) const;
  void ForgetDestroyedCharacters();
  // Gives back what the worn items of a character that is gone held, its meshes being gone with it.
  static void ReleaseWornAssets(DressCharacterData& record);

  // Dressing
  void DropStyleItemsThatCannotBeShown();
  // Whether the item's bundles give what shows it: a model with a mesh and a material, or for an additional item the
  // links to them. With `warn`, an item that cannot be shown is named in a warning.
  static bool CanBeShown(const ZuliDressStyleCategoryItemData& item, bool warn);
  void CheckCompatibilityForWillAddedStyleItems(bool pAddBasicIfNeeded);
  void RemoveStyleItems(HolderKeys& pNeedReAddedAdditionalItemMapKeys, CleanList& pWillCleanedBundleDatas);
  void AddStyleItems(HolderKeys& pNeedReAddedAdditionalItemMapKeys);
  bool AddMainStyleItem(ZuliDressStyleCategoryItemData& item, HolderKeys& reAddedKeys);
  bool AddAdditionalStyleItem(ZuliDressStyleCategoryItemData& item);
  void RemoveUnusedAdditionalStyleItems(const HolderKeys& pUnusedAdditionalItemMapKeys,
                                        CleanList& pWillCleanedBundleDatas);
  void ForgetWornItem(ZuliDressStyleCategoryItemData& item);
  void DressUpdateItemPositionOffset(const ZuliDressStyleCategoryItemData& pItemData);
  static void CleanBundles(const CleanList& bundles);

  // Materials
  std::shared_ptr<Material> StyleItemGenerateMaterial(const ZuliDressMaterialInfo& pMaterialInfo,
                                                      const std::string& pSkinName,
                                                      ZuliDressModelPackBundleRefData& pBundleData);
  static void StyleItemUpdateMaterialInfo(Material& pMaterial, const ZuliDressMaterialInfo& pMaterialInfo,
                                          const std::string& pSkinName, ZuliDressModelPackBundleRefData& pBundleData);
  static void StyleItemResumeMaterialInfo(Material& pMaterial, const ZuliDressMaterialInfo& pMaterialInfo,
                                          const std::string& pSkinName, ZuliDressModelPackBundleRefData& pBundleData);
  static void StyleItemSetMaterialPropertyInfo(Material& pMaterial, const ZuliDressMaterialPropertyInfo& pPropertyInfo,
                                               ZuliDressModelPackBundleRefData& pBundleData);
  static void StyleItemUnsetMaterialPropertyInfo(Material& pMaterial,
                                                 const ZuliDressMaterialPropertyInfo& pPropertyInfo,
                                                 ZuliDressModelPackBundleRefData& pBundleData);
  // The material of the renderer that shows the worn item, or null.
  Material* WornMaterial(const std::string& itemName) const;
  std::string SkinName() const;

  // Effects and animations
  Routine SuitEffect(bool pIsShowed, float pDuration);
  bool AnyWornSuitIsComplete() const;
  void ShowDressEffects();

  DressPrepareStatus mCurrPrepareStatus = DressPrepareStatus::Non;
  int mCurrPrepareStep = 0;
  float mPrepareTotalProgress = 0;
  float mReadyStepProgress = 0;
  std::map<DressPrepareStatus, std::vector<DressStepProgressData>> mStatusStepProgressDatas;
  ZuliDressAssetManager* mAssetManager = nullptr;
  Ref<Transform> mCharacterTrans;
  std::shared_ptr<Template> mLightEffectTemplate;
  std::shared_ptr<Template> mShadowTemplate;
  Ref<ParticleSystem> mCharacterSuitEffect;
  int mCharacterSuitEffectId = -1;
  StyleItemMap mInitStyleItemDatas;
  // The selected character's record, or null.
  DressCharacterData* mSelected = nullptr;
  std::optional<std::vector<std::pair<Ref<Transform>, std::unique_ptr<DressCharacterData>>>> mDressCharacterDatas;
  bool mDressSoundEffectDisabled = false;
};

}  // namespace glimmora::ZuliCommon::DressOrganization
