// The dress-up scene's UI: its set-up and clean-up, the category bar and the icon panel.
#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "ZuliCommon/GlobalCommon/ZuliUITransitionPlayer.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/render/Texture.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/WidgetTween.h"
#include "game/dress/GameDressColorController.h"
#include "game/dress/GameDressSceneManager.h"
#include "game/dress/GameSceneContentAutoEvade.h"
#include "game/dress/GameUIDressCategoryFrameSpriteButton.h"
#include "game/dress/GameUIDressIconSpriteButton.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameStarEffect.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "game/shell/UISceneRoot.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressSkinCategoryItemData;
using ZuliCommon::GlobalCommon::ZuliGlobalDefs;
using ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings;

namespace {

// Fixed widget size for the makeup background, whatever the size of the loaded texture.
constexpr Vec2 kMakeupBackgroundSize{1366, 768};

}  // namespace

// Set-up and clean-up

void GameDressSceneManager::InitUI() {
  GameSceneManagerBase::InitUI();
  // Without a UI root nothing below can be found, so neither the panels nor the colour controller
  // are set up.
  if (!mUiRootTrans) return;
  auto& root = mUiRootTrans->Object();
  root.SetName("UI Root (2D) - Dress");
  const auto container = root.GetComponentInChildren<UIRootDressContainer>(Among::All);
  mNeedMatchedUIAtlas = ZuliPlatformSpecialSettings::LoadResourceMatchDevice<Atlas>(needMatchedUIAtlasResourceName);
  // The atlas is handed out before the panels are set up, and is kept because the category buttons
  // built later need it too.
  GiveAtlas(root, mNeedMatchedUIAtlas);
  const bool lowEnd = mGameMainController && mGameMainController->IsLowEndDevice();
  if (container) {
    if (!lowEnd) InitMakeupBackground(*container);
    InitCategoryBar(*container);
    InitIconPanel(*container);
  }
  WireSceneButtons(true);
  if (mGameMainController) {
    std::vector<ZuliGestureType> hints{ZuliGestureType::Drag, ZuliGestureType::Pinch};
    mGameMainController->GesturePromptResetIcons(GameSceneId::Dress, hints);
  }
  // Low-end devices lose the moving decoration of the background: the scale tweens and the star
  // effect are switched off, while the panel itself stays.
  if (lowEnd && container && container->panelBackground) {
    for (const auto& tween : container->panelBackground->GetComponentsInChildren<ScaleTween>())
      tween->SetEnabled(false);
    if (const auto stars = container->panelBackground->GetComponent<GameStarEffect>()) stars->SetEnabled(false);
  }
  if (container) mDressColorController->Init(*container);
  // The slider starts hidden; ActiveDressColorSlider shows it once a recolourable item is found
  // and the icons are in.
  mDressColorController->ShowColorSlider(false);
}

void GameDressSceneManager::InitMakeupBackground(const UIRootDressContainer& container) {
  if (!container.panelMakeupBackground) return;
  // If the texture fails to load, the widget keeps what it has and the transition is still set up
  // below.
  if (auto texture = ZuliPlatformSpecialSettings::LoadResourceMatchDevice<Texture>(makeupBackgroundResourceName)) {
    if (const auto widget = container.panelMakeupBackground->GetComponentInChildren<TextureWidget>(Among::All)) {
      widget->SetMainTexture(std::move(texture));
      widget->SetUvRect({0, 0, 1, 1});
      widget->SetSize(kMakeupBackgroundSize);
    }
  }
  mMakeUpBGPanelTransition = container.panelMakeupBackground->GetComponent<Transition>();
  // Kept inactive until the Makeup step, where UpdateIdleAnimation activates it and plays its
  // appearance.
  container.panelMakeupBackground->SetActive(false);
  if (mMakeUpBGPanelTransition) {
    mMakeUpBGPanelTransition->onUIAppeared.Add(this, &GameDressSceneManager::OnPanelEvent);
    mMakeUpBGPanelTransition->onUIDisappeared.Add(this, &GameDressSceneManager::OnPanelEvent);
  }
}

void GameDressSceneManager::InitCategoryBar(const UIRootDressContainer& container) {
  if (!container.panelDressCategory) return;
  mCategoryBar.Init(container.panelDressCategory->GetComponentInChildren<Panel>(Among::All));
  // The transition is looked up through the panel's parents, while the Panel itself is among its
  // children. Without a transition OnDressCategoryButtonClicked ignores clicks.
  mUiDressCategoryTransition = ZuliGlobalDefs::FindInParents<Transition>(container.panelDressCategory);
  if (!mUiDressCategoryTransition) return;
  mUiDressCategoryTransition->onUIAppeared.Add(this, &GameDressSceneManager::OnDressCategoryPanelAppeared);
  mUiDressCategoryTransition->onUIDisappeared.Add(this, &GameDressSceneManager::OnPanelEvent);
  if (const auto evade = mUiDressCategoryTransition->GetComponent<GameSceneContentAutoEvade>()) {
    // The content gives way to the bar sideways only, so its height stays under the control of
    // panning and focusing.
    evade->evadedHorizontally = true;
    evade->evadedVertically = false;
    evade->SetEvadedRootTrans(mContentRootTrans);
  }
}

void GameDressSceneManager::InitIconPanel(const UIRootDressContainer& container) {
  if (!container.panelDressIcon) return;
  const auto transition = container.panelDressIcon->GetComponent<Transition>();
  mIconPanel.Init(container.panelDressIcon->GetComponentInChildren<Panel>(Among::All), transition);
  if (!transition) return;
  transition->onUIAppeared.Add(this, &GameDressSceneManager::OnPanelEvent);
  // This event carries the second half of a reload: once the icons are gone, the category bar
  // follows.
  transition->onUIDisappeared.Add(this, &GameDressSceneManager::OnDressIconPanelDisappeared);
}

void GameDressSceneManager::WireSceneButtons(bool wire) {
  if (!mUiRootTrans) return;
  // Click sounds follow the music setting as it stands at this moment; a later change has no
  // effect until the buttons are wired again.
  const bool music = ZuliGlobalDefs::Settings_MusicIsOn();
  auto& root = mUiRootTrans->Object();
  const auto clickSound = [music](Component& button) {
    if (const auto sound = button.GetComponent<ClickSound>()) sound->SetEnabled(music);
  };
  // Wiring takes active buttons, but unwiring takes all of them, so a button that was switched off
  // in the meantime does not keep its handler.
  for (const auto& button : root.GetComponentsInChildren<GameUISpriteIDButton>(wire ? Among::Active : Among::All)) {
    WireButton(*button, wire);
    clickSound(*button);
  }
  for (const auto& button :
       root.GetComponentsInChildren<GameUISwitchSpriteIDButton>(wire ? Among::Active : Among::All)) {
    WireButton(*button, wire);
    clickSound(*button);
  }
}

void GameDressSceneManager::CleanUI() {
  mNeedMatchedUIAtlas = nullptr;
  // The icons are removed through the panel before the panel is reset below; after the reset there
  // would be nothing left to find them by.
  if (mIconPanel.UiPanel()) SwitchUiDressIconButtons(nullptr);
  mIconPanel = {};
  // With no current step this call removes the buttons, and PlayEnd has set the step index to -1
  // by then.
  if (mCategoryBar.UiPanel()) SwitchDressUiCategoryButtons();
  mCategoryBar = {};
  // Has to come before the base clean-up, because WireSceneButtons returns at once when
  // mUiRootTrans is null.
  WireSceneButtons(false);
  GameSceneManagerBase::CleanUI();
}

// Panels

void GameDressSceneManager::UpdateDressPanel(bool pReloadCategory) {
  // Set before Disappear(), since OnDressIconPanelDisappeared reads it to decide whether the bar
  // goes too. This method only starts the hiding; callers that want new icons set DressIconPrepare
  // themselves.
  mUICategoryPanelShouldReload = pReloadCategory;
  if (const auto& transition = mIconPanel.UiTransition()) transition->Disappear();
  DisableDressColorSlider();
}

void GameDressSceneManager::OnDressIconPanelDisappeared(Transition& /*pPanel*/) {
  // Hides the panels one after the other: icons first, then the bar, and the bar only on a reload.
  // PrepareDressIcons waits for both before it fills them again.
  if (mUICategoryPanelShouldReload && mUiDressCategoryTransition) mUiDressCategoryTransition->Disappear();
}

void GameDressSceneManager::OnDressCategoryPanelAppeared(Transition& /*pPanel*/) {
  // A change asked while the bar came in rebuilds the icons first, and waits for the panel to stay hidden till then.
  if (mPlayStatus == PlayStatus::DressIconPrepare) return;
  // Completes the entrance that PrepareDressIcons began: the icons were filled while hidden and
  // come in after the bar.
  if (mIconPanel.IsHided() && mIconPanel.UiTransition()) mIconPanel.UiTransition()->Appear();
}

void GameDressSceneManager::SwitchUiDressIconButtons(UICategory* pUICategoryData) {
  // The packs of the removed icons are held until the new icons exist, and are handed over for
  // release at the end of the method. With a null category the panel is just emptied.
  const auto packs = mIconPanel.RemoveIcons();
  auto* step = CurrentStep();
  if (pUICategoryData) {
    if (mData->DressUICategoryAllowCleaned(pUICategoryData->Name)) {
      // The clear icon is added ahead of the items and carries no item data, so it has a click
      // handler of its own.
      if (const auto clear = mIconPanel.AddIcon(uiIconClearItemObjectTemplate, nullptr)) {
        clear->onWidgetClicked.Add(this, &GameDressSceneManager::OnDressIconClearItemClicked);
        clear->onWidgetPressed.Add(this, &GameDressSceneManager::OnDressIconItemPressed);
      }
    }
    const auto items = step ? step->GetAvailableIconItemDatas(pUICategoryData) : nullptr;
    // Counts the items without the clear icon: with 5 items and a clear icon, six icons are added
    // but Arrange gets 5. No step or no list gives 0.
    const int count = items ? static_cast<int>(items->size()) : 0;
    for (int i = 0; i < count; ++i) {
      Item* item = (*items)[static_cast<size_t>(i)];
      const auto icon = mIconPanel.AddIcon(uiIconItemObjectTemplate, item);
      if (!icon) continue;
      icon->onWidgetClicked.Add(this, &GameDressSceneManager::OnDressIconItemClicked);
      icon->onWidgetPressed.Add(this, &GameDressSceneManager::OnDressIconItemPressed);
      // Skins and style items are tracked by separate lists in the controller, so the kind decides
      // which question tells whether the icon shows as selected.
      const bool isSkin = dynamic_cast<ZuliDressSkinCategoryItemData*>(item) != nullptr;
      icon->SetSelected(isSkin ? mDressController->StyleItemIsSkinned(item->Name())
                               : mDressController->StyleItemIsDressed(item->Name()));
    }
    mIconPanel.Arrange(count, pUICategoryData->IsNew);
  }
  // Placed after the new icons are added, so that packs they share with the old ones are already
  // in use again.
  GameDressIconPanel::ReleaseUnusedAtlases(packs);
  if (mGameMainController) mGameMainController->RequestCleanAssets();
}

void GameDressSceneManager::SwitchDressUiCategoryButtons() {
  const auto* step = CurrentStep();
  if (!step) {
    mCategoryBar.RemoveButtons();
    return;
  }
  // A step without available categories yields an empty bar. The current category is passed along
  // so that its button can be marked from the start.
  mCategoryBar.ShowCategories(step->AvailableUICategoryDatas().value_or(std::vector<UICategory*>{}),
                              uiCategoryButtonObjectTemplate, mNeedMatchedUIAtlas, mCurrUICategoryData, this,
                              &GameDressSceneManager::OnDressCategoryButtonClicked,
                              &GameDressSceneManager::OnDressCategoryButtonPressed);
}

// Moves the bar's selection to the button of the current category without rebuilding the bar. If
// no button carries that category, the selection is left alone.
void GameDressSceneManager::RefreshCategoryItems() {
  for (const auto& button : mCategoryBar.Buttons()) {
    if (button->ItemData() == mCurrUICategoryData) {
      mCurrUICategoryData = mCategoryBar.SwitchUICategoryButton(button);
      return;
    }
  }
}

}  // namespace glimmora
