/*
 * Runs the flow of the dress-up scene: the steps of the outfit, a play-status machine polled by
 * PlayUpdate, and the handlers of category and item clicks. A step switch, a category click or a
 * tapped garment picks the current category, starts hiding the panels and sets DressIconPrepare,
 * while an item click asks the dress controller to prepare a change and sets DressPrepare or
 * DressSkinSwitch. PlayUpdate waits in those states until assets and panels are ready, applies the
 * result and goes back to DressPlay, the one state that admits touches. The step index, the
 * current category and the two panel flags are shared with the panel code.
 */
#include "game/dress/GameDressSceneManager.h"

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliUITransitionPlayer.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/render/Texture.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/WidgetTween.h"
#include "game/dress/GameDressColorController.h"
#include "game/dress/GameSceneContentAutoEvade.h"
#include "game/dress/GameUIDressCategoryFrameSpriteButton.h"
#include "game/dress/GameUIDressIconSpriteButton.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameStarEffect.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "game/shell/UISceneRoot.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressAssetManager;
using ZuliCommon::DressOrganization::ZuliDressController;
using ZuliCommon::DressOrganization::ZuliDressSkinCategoryItemData;

namespace {

// Gives the item name behind an icon by dropping one leading underscore from its object name:
// "_skirt" gives "skirt", "__skirt" gives "_skirt", and a name without one comes back unchanged.
// The dress controller is asked by this name.
std::string ItemNameOf(const Component& icon) {
  const std::string& name = icon.Object().Name();
  return name.starts_with('_') ? name.substr(1) : name;
}

}  // namespace

void GameDressSceneManager::Describe(Fields& fields) {
  GameSceneManagerBase::Describe(fields);
  fields.Add("backgroundResourceName", backgroundResourceName);
  fields.Add("makeupBackgroundResourceName", makeupBackgroundResourceName);
  fields.Add("needMatchedUIAtlasResourceName", needMatchedUIAtlasResourceName);
  fields.Add("uiCategoryButtonObjectTemplate", uiCategoryButtonObjectTemplate);
  fields.Add("uiIconItemObjectTemplate", uiIconItemObjectTemplate);
  fields.Add("uiIconClearItemObjectTemplate", uiIconClearItemObjectTemplate);
}

// Life cycle

void GameDressSceneManager::Init() {
  GameSceneManagerBase::Init();
  mDressController = ZuliDressController::SharedController();
  // This pointer and the two below are used without null checks by the flow methods, so Init has
  // to run before them.
  mDressAssetManager = &ZuliDressAssetManager::SharedManager();
  mData = &GameData::SharedData();
  mDressColorController = &GameDressColorController::SharedController();
}

void GameDressSceneManager::SetMainController(IZuliSceneManagerController* controller) {
  GameSceneManagerBase::SetMainController(controller);
  // Read after the base call. When it is null, the character references and the focus targets stay
  // as they were.
  if (!mGameMainController) return;
  mCharacterRootTrans = mGameMainController->SceneCharacterRootTrans();
  mCharacterTrans = mGameMainController->SceneCharacterTrans();
  // The search covers inactive objects too, because the heroine may still be switched off here;
  // InitContent is what activates her.
  mCharacterAnimationPlayer =
      mCharacterTrans ? mCharacterTrans->Object().GetComponentInChildren<ZuliRoleIdleAnimationPlayer>(Among::All)
                      : nullptr;
  mFocus.SetTargets(mContentRootTrans, mCharacterTrans);
}

void GameDressSceneManager::InitSceneElementTypes() {
  GameSceneManagerBase::InitSceneElementTypes();
  mOwnedSceneElementTypes |= SceneElementType::UI | SceneElementType::Content | SceneElementType::Background;
}

bool GameDressSceneManager::IsSceneReadyForInitialization() {
  // InitContent puts the style items on the heroine, so the scene holds back until the controller
  // has its basic dress data.
  if (!mDressController || !mDressController->AllBasicDressPrepareIsReady()) return false;
  return GameSceneManagerBase::IsSceneReadyForInitialization();
}

// Holds the exit until both panels have finished hiding. PlayEnd starts that with
// UpdateDressPanel(true): the icon panel goes first, and its disappearance event then sends the
// category bar away.
bool GameDressSceneManager::IsSceneReadyForExit() {
  return GameSceneManagerBase::IsSceneReadyForExit() && mIconPanel.IsHided() &&
         (!mUiDressCategoryTransition || mUiDressCategoryTransition->IsHided());
}

void GameDressSceneManager::PlayStart() {
  GameSceneManagerBase::PlayStart();
  if (mGameMainController) {
    mGameMainController->PlayBgMusic(mData->BgMusicResourceName(GameBgMusicType::DressUpAndMakeUpAndStore), true);
  }
  // -1 stands before the first step, so the Next below lands on step 0, or on the first later step
  // that has icons.
  mCurrDressUICategoryStepIndex = -1;
  SwitchDressUICategoryStep(true);
}

void GameDressSceneManager::PlayEnd() {
  // Outside ScenePlay the call does nothing, so the outfit is not scored again and no panel is
  // sent away twice.
  if (mSceneStatus != SceneStatus::ScenePlay) return;
  mCurrUICategoryData = nullptr;
  mCurrDressUICategoryStepIndex = -1;
  // With None, PlayUpdate prepares no more icons while the panels hide, and touches are refused.
  mPlayStatus = PlayStatus::None;
  UpdateDressPanel(true);
  UpdatePopularValue();
  GameSceneManagerBase::PlayEnd();
}

void GameDressSceneManager::InitSceneGestureTypes() {
  GameSceneManagerBase::InitSceneGestureTypes();
  mValidGestureTypes |= ZuliGestureType::Tap | ZuliGestureType::Drag | ZuliGestureType::Pinch;
}

bool GameDressSceneManager::AllowSceneTouch() {
  // A finger on the colour slider would otherwise turn or pan the heroine as well. AllowUITouch
  // leaves this condition out.
  return mPlayStatus == PlayStatus::DressPlay && !mDressColorController->IsSlideringBlock() &&
         GameSceneManagerBase::AllowSceneTouch();
}

bool GameDressSceneManager::AllowUITouch() {
  return mPlayStatus == PlayStatus::DressPlay && GameSceneManagerBase::AllowUITouch();
}

bool GameDressSceneManager::ProcessBackEvent() {
  if (GameSceneManagerBase::ProcessBackEvent()) return true;
  // While a change is still being prepared the step stays put, so the category cannot change under
  // it.
  if (mPlayStatus != PlayStatus::DressPlay) return false;
  SwitchDressUICategoryStep(false);
  return true;
}

bool GameDressSceneManager::ProcessButtonClick(const IGameUIButtonIdentifier& button) {
  switch (button.ButtonId()) {
    case GameButtonId::Common_Next:
      SwitchDressUICategoryStep(true);
      return true;
    case GameButtonId::Common_Back:
      SwitchDressUICategoryStep(false);
      return true;
    default:
      return GameSceneManagerBase::ProcessButtonClick(button);
  }
}

// Steps

GameDressUICategoryStepData* GameDressSceneManager::CurrentStep() {
  return StepAt(mDressUICategoryStepDatas, mCurrDressUICategoryStepIndex);
}

// Moves one step on or back, leaving for MakeUp past the last step and for Map before the first.
// With 3 steps, Next from index 0 goes to 1; if step 1 has no icons, InitUICategoryStepData moves
// the index on to 2, and if that has none either it becomes 3 and the scene is left. When leaving,
// the method returns before it touches the category or the panels.
void GameDressSceneManager::SwitchDressUICategoryStep(bool pToNext) {
  const int steps = static_cast<int>(mData->DressCategoryStepOrders().size());
  if (pToNext) {
    ++mCurrDressUICategoryStepIndex;
    // Next alone fills step data; Back reads what an earlier Next stored.
    if (mCurrDressUICategoryStepIndex < steps) InitUICategoryStepData();
    // A second test is needed because the call above may itself have moved the index to the end.
    if (mCurrDressUICategoryStepIndex >= steps) {
      LeaveFor(GameSceneId::MakeUp);
      return;
    }
  } else if (--mCurrDressUICategoryStepIndex < 0) {
    LeaveFor(GameSceneId::Map);
    return;
  }
  const auto* step = CurrentStep();
  const auto categories = step ? step->AvailableUICategoryDatas() : std::nullopt;
  mCurrUICategoryData = categories ? categories->front() : nullptr;
  // The returned category is ignored here on purpose: mCurrUICategoryData already holds the new
  // step's first category and must keep it.
  mCategoryBar.SwitchUICategoryButton(nullptr);
  // From here PlayUpdate polls PrepareDressIcons, which fills the panels once the old ones are
  // hidden.
  mPlayStatus = PlayStatus::DressIconPrepare;
  UpdateDressPanel(true);
  UpdateIdleAnimation();
}

// Fills the step at the current index and, as long as a step has no available icons, moves the
// index on and fills the next. It ends on a usable step or with the index equal to the number of
// steps, which the caller has to check.
void GameDressSceneManager::InitUICategoryStepData() {
  const auto& orders = mData->DressCategoryStepOrders();
  // Sized once and then kept, so that earlier steps stay readable for Back and as the previous
  // step below.
  if (mDressUICategoryStepDatas.empty()) mDressUICategoryStepDatas.resize(orders.size());
  while (mCurrDressUICategoryStepIndex < static_cast<int>(orders.size())) {
    const auto index = static_cast<size_t>(mCurrDressUICategoryStepIndex);
    std::vector<std::string> names;
    if (const auto* table = mData->DressUISubCategoryInfos(orders[index])) {
      for (const auto& [sub, name] : *table) names.push_back(name);
    }
    // Step 0 has no previous step. A skipped step is stored as well, so it still serves as the
    // previous one of the step after it.
    const auto* previous =
        index > 0 && mDressUICategoryStepDatas[index - 1] ? &*mDressUICategoryStepDatas[index - 1] : nullptr;
    mDressUICategoryStepDatas[index] =
        GameDressUICategoryStepData::Fill(names, *mDressAssetManager, *mDressController, previous);
    if (mDressUICategoryStepDatas[index]->HasAvailableIconItemData()) return;
    ++mCurrDressUICategoryStepIndex;
  }
}

// Picks the heroine's poses for the step and shows or hides the makeup background. On stronger
// devices a background still showing is the sign that the last step was Makeup, and only then are
// the dress poses set again; low-end devices do without the background, so there they are set on
// every other step.
void GameDressSceneManager::UpdateIdleAnimation() {
  const auto& orders = mData->DressCategoryStepOrders();
  const int index = mCurrDressUICategoryStepIndex;
  if (index < 0 || index >= static_cast<int>(orders.size())) return;
  const bool lowEnd = mGameMainController && mGameMainController->IsLowEndDevice();
  if (orders[static_cast<size_t>(index)] == GameDressMainCategory::Makeup) {
    if (mCharacterAnimationPlayer) {
      mCharacterAnimationPlayer->UpdateAnimationDatas(mData->CharacterMakeupPoseAnimPlayerData(), true, true);
    }
    if (!lowEnd && mMakeUpBGPanelTransition) {
      // InitMakeupBackground leaves the panel inactive, so it is switched on before its transition
      // starts.
      mMakeUpBGPanelTransition->Object().SetActive(true);
      mMakeUpBGPanelTransition->Appear();
    }
    return;
  }
  const auto dressPoses = [&] {
    if (mCharacterAnimationPlayer) {
      mCharacterAnimationPlayer->UpdateAnimationDatas(mData->CharacterDressPoseAnimPlayerData(), true, true);
    }
  };
  if (lowEnd) {
    dressPoses();
  } else if (mMakeUpBGPanelTransition && mMakeUpBGPanelTransition->IsShowed()) {
    dressPoses();
    mMakeUpBGPanelTransition->Disappear();
  } else if (mMakeUpBGPanelTransition && mMakeUpBGPanelTransition->IsHided() &&
             mMakeUpBGPanelTransition->Object().IsActiveSelf()) {
    // The background has finished hiding by now, so its object can be switched off until the next
    // Makeup step.
    mMakeUpBGPanelTransition->Object().SetActive(false);
  }
}

// The play-status machine

void GameDressSceneManager::PlayUpdate() {
  GameSceneManagerBase::PlayUpdate();
  switch (mPlayStatus) {
    case PlayStatus::None:
      break;
    case PlayStatus::DressPrepare:
      // The old outfit stays on until the items to be added have loaded. Removals pass through
      // this state too.
      if (!mDressController->AllWillAddedStyleItemsIsReady()) break;
      mDressController->UpdateStyleItems(true, false, true);
      if (mGameMainController) mGameMainController->RequestCleanAssets();
      CommonEnd();
      break;
    case PlayStatus::DressIconPrepare:
      PrepareDressIcons();
      break;
    case PlayStatus::DressPlay:
      MakeCharacterFaceToCamera();
      break;
    case PlayStatus::DressSkinSwitch:
      if (!mDressController->AllWillSwitchSkinItemsIsReady()) break;
      mDressController->UpdateDressSkin();
      if (mGameMainController) mGameMainController->RequestCleanAssets();
      // CommonEnd is not used here, so a new skin leaves the camera view where the player put it.
      EnableDressColorSlider();
      mPlayStatus = PlayStatus::DressPlay;
      break;
  }
}

void GameDressSceneManager::PrepareDressIcons() {
  // Called on each update in DressIconPrepare, and returns without effect until the atlases are
  // loaded and the old icons are out of sight. Otherwise icons would be swapped in full view.
  if (!mDressController->UiCategoryIconUiAtlasesIsReady(mCurrUICategoryData) || !mIconPanel.IsHided()) return;
  if (mUICategoryPanelShouldReload && mUiDressCategoryTransition && !mUiDressCategoryTransition->IsHided()) return;
  SwitchUiDressIconButtons(mCurrUICategoryData);
  if (mUICategoryPanelShouldReload) {
    SwitchDressUiCategoryButtons();
    // The icon panel is not shown here: OnDressCategoryPanelAppeared brings it in once the bar has
    // arrived.
    if (mUiDressCategoryTransition) mUiDressCategoryTransition->Appear();
    mUICategoryPanelShouldReload = false;
    // The rebuilt bar has already been given the current category, so a separate refresh is not
    // needed.
    mUICategoryPanelShouldRefresh = false;
  } else {
    if (mUICategoryPanelShouldRefresh) {
      RefreshCategoryItems();
      mUICategoryPanelShouldRefresh = false;
    }
    if (mIconPanel.UiTransition()) mIconPanel.UiTransition()->Appear();
  }
  CommonEnd();
}

// Opens the scene to touches again, perhaps while the panels are still coming in. The icon
// handlers therefore check for themselves that the panel is fully shown.
void GameDressSceneManager::CommonEnd() {
  EnableDressColorSlider();
  AutoFocusSceneContent();
  mPlayStatus = PlayStatus::DressPlay;
}

// Widget handlers

bool GameDressSceneManager::IconPanelTakesTouch() const { return mIconPanel.IsShowed(); }

void GameDressSceneManager::OnDressCategoryButtonClicked(CategoryWidget& pItem) {
  if (!AllowUITouch() || !mUiDressCategoryTransition || !mUiDressCategoryTransition->IsShowed()) return;
  const Ref<GameUIDressCategoryFrameSpriteButton> button = dynamic_cast<GameUIDressCategoryFrameSpriteButton*>(&pItem);
  // A click on the category already selected is dropped, which saves hiding and refilling the same
  // icons.
  if (!button || button == mCategoryBar.SelectedButton()) return;
  mCurrUICategoryData = mCategoryBar.SwitchUICategoryButton(button);
  UpdateDressPanel(false);
  mPlayStatus = PlayStatus::DressIconPrepare;
}

// Toggles a style item or switches the skin. The controller merely prepares the change here;
// PlayUpdate applies it when the assets are ready, and until then the new status blocks further
// clicks.
void GameDressSceneManager::OnDressIconItemClicked(IconWidget& pItem) {
  if (!AllowUITouch() || !IconPanelTakesTouch()) return;
  const auto* icon = dynamic_cast<GameUIDressIconSpriteButton*>(&pItem);
  Item* item = icon ? icon->ItemData() : nullptr;
  if (auto* style = dynamic_cast<StyleItem*>(item)) {
    const std::string name = ItemNameOf(pItem);
    if (mDressController->StyleItemIsDressed(name)) {
      mDressController->PrepareRemoveStyleItem(name, style);
    } else {
      mDressController->PrepareAddStyleItem(name, style);
    }
    // The colour is reset whether the item goes on or off, so an earlier recolouring does not come
    // back with it.
    mDressColorController->ResetStyleItemColor(name);
    mPlayStatus = PlayStatus::DressPrepare;
  } else if (auto* skin = dynamic_cast<ZuliDressSkinCategoryItemData*>(item)) {
    // Unlike a style item, a skin is not taken off by a second click; the click has no effect.
    if (mDressController->StyleItemIsSkinned(skin->Name())) return;
    mDressController->PrepareSwitchSkin(skin);
    mPlayStatus = PlayStatus::DressSkinSwitch;
  }
}

void GameDressSceneManager::OnDressIconItemPressed(IconWidget& pItem, bool pIsDown) {
  if (!AllowUITouch() || !IconPanelTakesTouch()) return;
  if (dynamic_cast<GameUIDressIconSpriteButton*>(&pItem)) pItem.SetPressed(pIsDown);
}

void GameDressSceneManager::OnDressIconClearItemClicked(IconWidget& /*pItem*/) {
  if (!AllowUITouch() || !IconPanelTakesTouch()) return;
  // Nothing is added here, but DressPrepare is still the state whose update applies the removals.
  mDressController->PrepareRemoveStyleItemsByUICategory(mCurrUICategoryData);
  mPlayStatus = PlayStatus::DressPrepare;
}

// The colour slider

void GameDressSceneManager::EnableDressColorSlider() {
  if (!mCurrUICategoryData) return;
  if (mData->GetDressSupportChangeColor(mCurrUICategoryData->Name)) {
    StartRoutine(ActiveDressColorSlider());
  } else {
    DisableDressColorSlider();
  }
}

void GameDressSceneManager::DisableDressColorSlider() { mDressColorController->ShowColorSlider(false); }

// Runs over several frames: waits for the icon atlases, finds the worn item, hands it to the
// colour controller and shows the slider. The category is read afresh after the first wait, so if
// it changed meanwhile, the new one is looked up.
Routine GameDressSceneManager::ActiveDressColorSlider() {
  while (!mDressController->UiCategoryIconUiAtlasesIsReady(mCurrUICategoryData)) co_await EndOfFrame();
  StyleItem* item = GetSelectedDressIconCategoryItem(mCurrUICategoryData);
  if (!item) {
    LogInfo("Can't find any CategoryItem is selected.");
    DisableDressColorSlider();
    co_return;
  }
  mDressColorController->SetItemData(item);
  if (!mDressColorController->UpdateDressColorSlider()) co_return;
  while (!mIconPanel.IsShowed()) co_await EndOfFrame();
  // Reached only when the icon panel is fully in, so the slider never shows ahead of the icons.
  mDressColorController->ShowColorSlider(true);
}

// Returns the first worn item in pack order, or null when the category is null, has no packs or
// has nothing worn. A worn entry that is not a StyleItem also gives null.
GameDressSceneManager::StyleItem* GameDressSceneManager::GetSelectedDressIconCategoryItem(
    UICategory* pUICategoryData) const {
  const auto packs = pUICategoryData ? pUICategoryData->CategoryItemPackDatas() : std::nullopt;
  if (!packs) return nullptr;
  for (const auto* pack : *packs) {
    for (const auto& [name, item] : pack->ItemDatas) {
      if (mDressController->StyleItemIsDressed(name)) return dynamic_cast<StyleItem*>(item.get());
    }
  }
  return nullptr;
}

// Searches the steps in order for the category that holds this very item, then opens that step and
// category as if the player had gone there. If none is found, the scene stays as it is and a line
// is logged.
void GameDressSceneManager::SelectDressIconCategoryItemIcon(StyleItem* pItemData) {
  if (!pItemData) return;
  const auto& orders = mData->DressCategoryStepOrders();
  for (size_t index = 0; index < orders.size(); ++index) {
    const auto* names = mData->DressUISubCategoryInfos(orders[index]);
    if (!names) continue;
    for (const auto& [sub, name] : *names) {
      auto* category = mDressAssetManager->DressUICategoryData(name);
      if (!category || !category->ShouldShowInPanel() || name != pItemData->StyleItemInfo().category) continue;
      const auto packs = category->CategoryItemPackDatas();
      if (!packs) continue;
      for (const auto* pack : *packs) {
        const auto found = pack->ItemDatas.find(pItemData->Name());
        // The name alone is not enough: the pack must hold the same object as the one worn.
        if (found == pack->ItemDatas.end() || found->second.get() != pItemData) continue;
        // Compared before the index is overwritten. Within the same step the bar stays and the
        // icons alone are replaced.
        const bool changed = static_cast<int>(index) != mCurrDressUICategoryStepIndex;
        mCurrDressUICategoryStepIndex = static_cast<int>(index);
        mCurrUICategoryData = category;
        UpdateDressPanel(changed);
        // The category was chosen without a click on the bar, so its selected button has to be
        // brought into line by RefreshCategoryItems.
        mUICategoryPanelShouldRefresh = true;
        mPlayStatus = PlayStatus::DressIconPrepare;
        return;
      }
    }
  }
  LogInfo("Can't find Category - {}", pItemData->Name());
}

// Collects one category per worn item. Two items of the same category give two entries.
void GameDressSceneManager::UpdatePopularValue() {
  std::vector<std::string> categories;
  for (const auto& [name, item] : mDressController->CurrStyleItemDatas()) {
    if (const auto* worn = mDressController->CurrStyleItemData(name))
      categories.push_back(worn->StyleItemInfo().category);
  }
  mData->UpdateDressPopularValue(categories);
}

}  // namespace glimmora
