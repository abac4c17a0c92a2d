/*
 * Declares the manager of the dress-up scene, which joins three parts through shared state: the
 * step and status flow, the panels, and the view. The flow writes mCurrUICategoryData, mPlayStatus
 * and the reload and refresh flags; the panel code reads them when a transition ends or the icons
 * are rebuilt. The view methods work on the content root and the character transforms, which
 * SetMainController has to supply first. Gesture and button overrides come in from the base class,
 * and AllowSceneTouch and AllowUITouch tie them to DressPlay.
 */
#pragma once

#include <vector>

#include "game/dress/GameBackdropEdges.h"
#include "game/dress/GameDressCategoryBar.h"
#include "game/dress/GameDressIconPanel.h"
#include "game/dress/GameDressUICategoryStepData.h"
#include "game/dress/GameSceneFocusGlide.h"
#include "game/dress/GameTurnOrNodDrag.h"
#include "game/shell/GameSceneManagerBase.h"

namespace glimmora {

// Used in this header by pointer, reference or Ref alone, so a declaration is enough; sources that
// call into these types include their headers.
class AutoYaw;
class GameData;
class GameDressColorController;
class UIRootDressContainer;
class ZuliRoleIdleAnimationPlayer;

namespace ZuliCommon::DressOrganization {
class ZuliDressAssetManager;
class ZuliDressController;
class ZuliDressStyleCategoryItemData;
}  // namespace ZuliCommon::DressOrganization

// The dress-up scene: the heroine before a background, a bar of categories, a panel of their items and a colour
// slider. The player puts items on and takes them off, recolours what she wears, taps a garment to show its
// category, turns, pans and zooms her, and goes through the steps with Next and Back. Leaving scores the outfit.
//
// Its flow is in GameDressSceneManager.cpp, its UI and panels in GameDressScenePanels.cpp, and its view (background,
// heroine, close-ups, gestures) in GameDressSceneView.cpp.
class GameDressSceneManager final : public GameSceneManagerBase {
 public:
  // The three states between None and DressPlay, and DressSkinSwitch, differ in what PlayUpdate
  // does: DressPrepare waits for style items, DressIconPrepare for atlases and hidden panels,
  // DressSkinSwitch for skin items. Each of these leads back to DressPlay.
  enum class PlayStatus { None, DressPrepare, DressIconPrepare, DressPlay, DressSkinSwitch };
  using UICategory = ZuliCommon::DressOrganization::ZuliUIDressCategoryData;
  using Item = ZuliCommon::DressOrganization::ZuliDressIconCategoryItemData;
  using StyleItem = ZuliCommon::DressOrganization::ZuliDressStyleCategoryItemData;

  // Share of the current scale added per pixel of finger distance: 25 pixels give 25 * 0.008 + 1 =
  // 1.2 times the scale, and -25 give 0.8 times.
  static constexpr float kPinchScalePerPixel = 0.008f;

  PlayStatus Status() const { return mPlayStatus; }
  // Can be -1 before the first step or after PlayEnd, and equals the number of steps once Next has
  // run past the last one.
  int CurrentStepIndex() const { return mCurrDressUICategoryStepIndex; }
  // Sets the status and nothing else: a change still being prepared is not applied by this call.
  void ResumeDressPlayStatus() { mPlayStatus = PlayStatus::DressPlay; }

  void SetMainController(IZuliSceneManagerController* controller) override;
  void PlayEnd() override;
  bool ProcessBackEvent() override;
  bool AllowUITouch() override;

  void Describe(Fields& fields) override;

  // The defaults of the resource names; Describe exposes them and the templates below under the
  // members' own names.
  std::string backgroundResourceName = "lumo_dress_up_bg";
  std::string makeupBackgroundResourceName = "lumo_dress_up_btn_kind_bg";
  std::string needMatchedUIAtlasResourceName = "uiatlas_makeup_dressup";
  std::shared_ptr<Template> uiCategoryButtonObjectTemplate;
  std::shared_ptr<Template> uiIconItemObjectTemplate;
  std::shared_ptr<Template> uiIconClearItemObjectTemplate;

 protected:
  void Init() override;
  void InitSceneElementTypes() override;
  bool IsSceneReadyForInitialization() override;
  bool IsSceneReadyForExit() override;
  void InitUI() override;
  void CleanUI() override;
  void InitContent() override;
  void CleanContent() override;
  void InitBackground() override;
  void CleanBackground() override;
  void InitBackgroundDistance() override;
  void PlayStart() override;
  void PlayUpdate() override;
  void InitSceneGestureTypes() override;
  bool AllowSceneTouch() override;
  bool ProcessSceneTapAfterBase(const TapGesture& gesture) override;
  bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;
  bool ProcessScenePinchAfterBase(const PinchGesture& gesture) override;
  bool ProcessButtonClick(const IGameUIButtonIdentifier& button) override;

 private:
  using IconWidget = GameSceneManagerBase::SpriteButton;
  using CategoryWidget = ZuliCommon::GlobalCommon::ZuliUIWidget<ZuliCommon::GlobalCommon::ZuliUIFrameSpriteButtonData>;
  using Transition = ZuliCommon::GlobalCommon::ZuliUITransitionPlayer;

  // Steps
  void SwitchDressUICategoryStep(bool pToNext);
  void InitUICategoryStepData();
  GameDressUICategoryStepData* CurrentStep();
  void UpdateIdleAnimation();

  // Panels
  void UpdateDressPanel(bool pReloadCategory);
  void SwitchUiDressIconButtons(UICategory* pUICategoryData);
  void SwitchDressUiCategoryButtons();
  void RefreshCategoryItems();
  void PrepareDressIcons();
  void CommonEnd();
  void InitCategoryBar(const UIRootDressContainer& container);
  void InitIconPanel(const UIRootDressContainer& container);
  void InitMakeupBackground(const UIRootDressContainer& container);
  void WireSceneButtons(bool wire);

  // Widget handlers
  void OnDressCategoryButtonClicked(CategoryWidget& pItem);
  // Empty because a pressed category needs no reaction, but the bar's ShowCategories takes a
  // pressed handler along with the clicked one.
  void OnDressCategoryButtonPressed(CategoryWidget& /*pItem*/, bool /*pIsDown*/) {}
  void OnDressIconItemClicked(IconWidget& pItem);
  void OnDressIconItemPressed(IconWidget& pItem, bool pIsDown);
  void OnDressIconClearItemClicked(IconWidget& pItem);
  void OnDressCategoryPanelAppeared(Transition& pPanel);
  void OnDressIconPanelDisappeared(Transition& pPanel);
  // Stands in for the transition events that need no work, so that each transition has both of its
  // events subscribed.
  void OnPanelEvent(Transition& /*pPanel*/) {}
  bool IconPanelTakesTouch() const;

  // The colour slider
  void EnableDressColorSlider();
  void DisableDressColorSlider();
  Routine ActiveDressColorSlider();
  StyleItem* GetSelectedDressIconCategoryItem(UICategory* pUICategoryData) const;
  void SelectDressIconCategoryItemIcon(StyleItem* pItemData);

  void UpdatePopularValue();

  // The view, in GameDressSceneView.cpp
  void MakeCharacterFaceToCamera();
  void AutoFocusSceneContent();
  void StartFocus(Vec3 position, Vec3 scale, float angle);
  void FitToBackgroundEdges();
  Ref<SceneObject> PickWornGarment(Vec2 screenPosition);
  void RecordHitPoint(Vec2 screenPosition);
  void Pan(Vec2 screenPosition);
  void Zoom(float fingerDistanceChange);

  PlayStatus mPlayStatus = PlayStatus::None;
  GameData* mData = nullptr;
  Ref<ZuliCommon::DressOrganization::ZuliDressController> mDressController;
  ZuliCommon::DressOrganization::ZuliDressAssetManager* mDressAssetManager = nullptr;
  Ref<Transform> mCharacterRootTrans;
  Ref<Transform> mCharacterTrans;
  Ref<ZuliRoleIdleAnimationPlayer> mCharacterAnimationPlayer;
  GameDressColorController* mDressColorController = nullptr;
  std::shared_ptr<Atlas> mNeedMatchedUIAtlas;
  Ref<Transition> mUiDressCategoryTransition;
  GameDressCategoryBar mCategoryBar;
  // True when the category bar has to be hidden and rebuilt along with the icons, as on a step
  // change; false when the icons alone are replaced.
  bool mUICategoryPanelShouldReload = false;
  // Set when a tapped garment chose the category, so that the bar's selected button must follow.
  bool mUICategoryPanelShouldRefresh = false;
  GameDressIconPanel mIconPanel;
  GameTurnOrNodDrag mDrag;
  // World point grabbed at the start of a pan or pinch, with x taken from the content root.
  Vec3 mHitPointPos = kZero;
  // From the content root to the grabbed point. Zoom scales it along with the content so the point
  // stays in place.
  Vec3 mHitPointOffset = kZero;
  GameBackdropEdges mBackgroundEdges;
  // Fits the content to the background edges through the callback, which captures this and so ties
  // the glide to this one manager.
  GameSceneFocusGlide mFocus{true, [this] { FitToBackgroundEdges(); }};
  int mCurrDressUICategoryStepIndex = -1;
  // One entry per step, empty until Next first reaches it.
  std::vector<std::optional<GameDressUICategoryStepData>> mDressUICategoryStepDatas;
  // Borrowed, not owned. Null when the step offers no category and after PlayEnd.
  UICategory* mCurrUICategoryData = nullptr;
  // Stays null on low-end devices, where InitUI skips the makeup background.
  Ref<Transition> mMakeUpBGPanelTransition;
  Ref<AutoYaw> mCharacterAutoYaw;
};

}  // namespace glimmora
