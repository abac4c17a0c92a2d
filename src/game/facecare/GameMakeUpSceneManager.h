#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ZuliCommon/MakeupSalon/ZuliMakeupPaintKit.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimPlayerData.h"
#include "game/dress/GameDressCategoryBar.h"
#include "game/dress/GameDressIconPanel.h"
#include "game/dress/GameDressUICategoryStepData.h"
#include "game/dress/GameSceneFocusGlide.h"
#include "game/dress/GameTurnOrNodDrag.h"
#include "game/facecare/GameCharacterClips.h"
#include "game/facecare/GameFaceCareRules.h"
#include "game/facecare/GameFaceCareSceneManager.h"

namespace glimmora {

class GameData;
class Material;
class MeshCollider;
class SkinnedMeshRenderer;
class TextureWidget;
class ZuliRoleIdleAnimationPlayer;

namespace ZuliCommon::DressOrganization {
class ZuliDressAssetManager;
class ZuliDressController;
class ZuliDressStyleCategoryItemData;
}  // namespace ZuliCommon::DressOrganization

// The make-up table: the heroine's face close up, a bar of make-up categories and a panel of their items. A paint
// item brings a tool whose tip paints its shade into her face texture, inside the category's region; lashes, brows,
// pupils and face paintings are put on and taken off like clothes. The paint stays on her until the next visit,
// which starts again from her unpainted face.
//
// The flow is in GameMakeUpSceneManager.cpp, the view, painting and gestures in GameMakeUpSceneView.cpp.
class GameMakeUpSceneManager final : public GameFaceCareSceneManager {
 public:
  using PaintKit = ZuliCommon::MakeupSalon::ZuliMakeupPaintKit;
  using UICategory = ZuliCommon::DressOrganization::ZuliUIDressCategoryData;
  using Item = ZuliCommon::DressOrganization::ZuliDressIconCategoryItemData;
  using StyleItem = ZuliCommon::DressOrganization::ZuliDressStyleCategoryItemData;

  enum class PlayStatus { None, DressPrepare, DressIconPrepare, DressPlay };
  enum class MakeupStepType { LipGloss, Rouge, EyeShadow, LipStick, EyeLine };
  using MakeupLayerId = GameFaceCareRules::MakeupLayerId;

  struct MakeupStepData {
    MakeupStepType stepType = MakeupStepType::LipGloss;
    int layerId = 0;
    std::shared_ptr<Texture> brushMask;
    std::shared_ptr<Texture> eraseMask;
    std::shared_ptr<Texture> canvasMask;
    std::shared_ptr<Texture> patternMask;
    ZuliMakeupPattern::FillMode patternFillMode = ZuliMakeupPattern::FillMode::CanvasArea;
  };

  GameMakeUpSceneManager();

  PlayStatus Status() const { return mPlayStatus; }
  PaintKit* MakeupKit() const { return mMakeupKit.get(); }
  const std::string& CurrentCategory() const { return mCurrItemDataName; }
  const Ref<SceneObject>& Prop() const { return resTarget; }
  const Ref<SceneObject>& Face() const { return makeupTarget; }

  void SetMainController(IZuliSceneManagerController* controller) override;
  void PlayEnd() override;
  bool ProcessBackEvent() override;
  bool AllowUITouch() override;

  void Describe(Fields& fields) override;

  std::shared_ptr<Template> uiCategoryButtonObjectTemplate;
  std::shared_ptr<Template> uiIconClearItemObjectTemplate;
  // One icon template for each make-up category, by category name.
  std::shared_ptr<Template> uiIconEyeshadowTemplate;
  std::shared_ptr<Template> uiIconEyelineTemplate;
  std::shared_ptr<Template> uiIconEyelashTemplate;
  std::shared_ptr<Template> uiIconEyebrowsTemplate;
  std::shared_ptr<Template> uiIconLipstickTemplate;
  std::shared_ptr<Template> uiIconLipGlossTemplate;
  std::shared_ptr<Template> uiIconPupilTemplate;
  std::shared_ptr<Template> uiIconRougeTemplate;
  std::shared_ptr<Template> uiIconFacepaintingTemplate;

 protected:
  void InitUI() override;
  void CleanUI() override;
  void InitContent() override;
  void CleanContent() override;
  void PlayStart() override;
  void PlayUpdate() override;
  void InitSceneGestureTypes() override;
  bool AllowSceneTouch() override;
  bool ProcessSceneTapAfterBase(const TapGesture& gesture) override;
  bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;
  bool ProcessButtonClick(const IGameUIButtonIdentifier& button) override;

 private:
  using IconWidget = GameSceneManagerBase::SpriteButton;
  using CategoryWidget = ZuliCommon::GlobalCommon::ZuliUIWidget<ZuliCommon::GlobalCommon::ZuliUIFrameSpriteButtonData>;

  // Steps and panels, in GameMakeUpSceneManager.cpp
  void SwitchDressUICategoryStep(bool pToNext);
  void InitUICategoryStepData();
  GameDressUICategoryStepData* CurrentStep();
  void SwitchDressUiCategoryButtons();
  void SwitchUiDressIconButtons(UICategory* pUICategoryData);
  void HidePanelForRebuild(bool rebuildBar);
  void PrepareDressIcons();
  std::shared_ptr<Template> IconTemplateOf(const std::string& category) const;
  void OnDressCategoryButtonClicked(CategoryWidget& pItem);
  void OnDressCategoryButtonPressed(CategoryWidget& /*pItem*/, bool /*pIsDown*/) {}
  void OnDressIconItemClicked(IconWidget& pItem);
  void OnDressIconItemPressed(IconWidget& pItem, bool pIsDown);
  void OnDressIconClearItemClicked(IconWidget& pItem);
  void OnDressIconClearItemPressed(IconWidget& pItem, bool pIsDown);

  // Paint items
  static bool IsPaintCategory(const std::string& category);
  void ReleasePaintItem();
  void DeselectPaintItem() const;
  std::string PaintTextureName(const StyleItem& item) const;
  void SwitchMakeupStep(int pStepIndex);
  void CleanStepTextures();
  // The tool of the current paint category. A chosen item's tool shows its shade and, the first time, its hint.
  void BringProp(bool chosen, const std::string& tint);
  void RemoveProps();
  void ShowHint(const std::string& category);
  void DestroyHint(const std::string& category);
  void FitWornEyes() const;

  // The view, in GameMakeUpSceneView.cpp
  void StartFocus(Vec3 position, Vec3 scale, float angle);
  void FocusOnCategory(const std::string& category);
  void ResetCharacterPosition();
  void SetEyelashAlpha(float alpha) const;
  void PaintUnderTip();
  void NodOrTurn(const DragGesture& gesture);
  void StopPalyOperationAnimation(const ZuliRoleIdleAnim& clip);
  void SuspendIdling() const;
  void PlayNodBack(const ZuliRoleIdleAnim& clip);

  PlayStatus mPlayStatus = PlayStatus::None;
  bool mMakeUpMode = false;
  bool mIsMakeuping = false;
  GameTurnOrNodDrag mDrag;
  // The lashes are see-through during this drag.
  bool mEyelashFaded = false;

  Ref<ZuliRoleIdleAnimationPlayer> mCharacterAnimationPlayer;
  GameCharacterClips mClips;

  GameDressCategoryBar mCategoryBar;
  bool mUICategoryPanelShouldUpdated = false;
  GameDressIconPanel mIconPanel;

  int mCurrDressUICategoryStepIndex = -1;
  std::vector<std::optional<GameDressUICategoryStepData>> mDressUICategoryStepDatas;
  UICategory* mCurrUICategoryData = nullptr;
  std::string mCurrItemDataName;

  Ref<SceneObject> makeupTarget;
  Ref<MeshCollider> mMeshCollider;
  std::unique_ptr<PaintKit> mMakeupKit;
  int mCurrMakeupStepIndex = -1;
  std::unique_ptr<MakeupStepData> mCurrMakeupStepData;
  StyleItem* mCurStyleItemData = nullptr;
  // The current paint item's texture is held by one reference, taken at its first step selection.
  bool mPaintTextureHeld = false;
  std::string mCurItemDataKey;
  Ref<SceneObject> resTarget;
  Ref<SceneObject> resPoint;
  float mResTargetOffestX = 0;
  float mResTargetOffestY = 0;

  Ref<SceneObject> mHatSkinRenderer;
  Ref<SceneObject> mGlassesSkinRenderer;
  Ref<SceneObject> mEyelineAni;
  Ref<SceneObject> mEyeshadowAni;
  Ref<SceneObject> mRougeAni;
  bool mEyelineCourse = false;
  bool mEyeshadowCourse = false;
  bool mRougeCourse = false;

  GameSceneFocusGlide mFocus{true, [this] { FitToBackgroundEdges(); }};
};

}  // namespace glimmora
