#pragma once

#include <functional>

#include "ZuliCommon/DressOrganization/ZuliDressCatalogue.h"
#include "ZuliCommon/GlobalCommon/ZuliOneToNObjectHolder.h"
#include "engine/core/Transform.h"

namespace glimmora {
class SkinnedMeshRenderer;
class Template;
class ZuliRoleIdleAnimationPlayer;
class ZuliSceneObjectShadow;
}  // namespace glimmora

namespace glimmora::ZuliCommon::DressOrganization {

using StyleItemMap = OrderedMap<std::string, ZuliDressStyleCategoryItemData*>;
using LinkedRendererMap = OrderedMap<std::string, Ref<SkinnedMeshRenderer>>;
// A worn main item's name, with the names of the worn additional items that sit on its mesh.
using AdditionalItemHolder = GlobalCommon::ZuliOneToNObjectHolder<std::string>;

// One weighted step of the dressing engine's preparation.
class DressStepProgressData {
 public:
  // 1 or more means done.
  using StepProgressHandler = std::function<float()>;

  DressStepProgressData(float pProportion, StepProgressHandler pStepProgressHandler)
      : mStepProgressHandler(std::move(pStepProgressHandler)), mStepProportion(pProportion) {}

  float StepProportion() const { return mStepProportion; }
  float StepProgress() const { return mStepProgressHandler(); }

 private:
  StepProgressHandler mStepProgressHandler;
  float mStepProportion;
};

// What one character wears, has queued and shows.
class DressCharacterData {
 public:
  // Draws the character's skin, finds its root bone and gives it an idle player and, with a template, a shadow.
  DressCharacterData(Transform& character, const std::string& rootBoneName,
                     const std::shared_ptr<Template>& shadowTemplate, ZuliDressSkinCategoryItemData* skin);

  Ref<Transform> characterTrans;
  Ref<Transform> characterRootBoneTrans;
  Ref<ZuliRoleIdleAnimationPlayer> characterAnimPlayer;
  Ref<ZuliSceneObjectShadow> characterShadow;
  StyleItemMap currStyleItemDatas;
  // Null only when the catalogue has no basic skin.
  ZuliDressSkinCategoryItemData* currSkinItemData = nullptr;
  OrderedMap<std::string, AdditionalItemHolder> currMainAdditionalItemMaps;
  StyleItemMap willAddedStyleItemDatas;
  StyleItemMap willRemovedStyleItemDatas;
  ZuliDressSkinCategoryItemData* willSwitchedSkinItemData = nullptr;
  StyleItemMap willSwitchedSkinStyleItemDatas;
  // An additional item maps to the renderer of the main item that it sits on.
  LinkedRendererMap dressedSytleItemLinkedRenderers;
};

}  // namespace glimmora::ZuliCommon::DressOrganization
