/*
 * Runs the make-up table, where a category bar and an icon panel offer style items that are either
 * worn through the dress controller or used as a pattern for painting the face. Click handlers
 * begin a choice and set the play status; PlayUpdate completes it once the icons or items have
 * loaded, then returns to DressPlay. Touches need DressPlay, so a second choice can't start before
 * the first is finished. The current paint item holds a reference on its texture, which
 * ReleasePaintItem gives back when the panel is rebuilt or another icon is clicked.
 */
#include "game/facecare/GameMakeUpSceneManager.h"

#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "ZuliCommon/DressOrganization/ZuliDressBundleRefData.h"
#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/GlobalCommon/ZuliUITransitionPlayer.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MorphChannels.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/dress/GameUIDressCategoryFrameSpriteButton.h"
#include "game/dress/GameUIDressIconSpriteButton.h"
#include "game/facecare/GameFaceCareRules.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "game/shell/UISceneRoot.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

namespace {

// Both points are in the prop root's local space: the tool travels 0.14 along x and 0.018 down to
// its rest.
constexpr Vec3 kPropEntry{-0.2f, 0, 0};
constexpr Vec3 kPropRest{-0.06f, -0.018f, 0};
constexpr float kMoveSeconds = 0.5f;
constexpr char kToolTints[] = "Prop/textures/";
// The click area of an item icon, the same for each, whatever size its sprite has.
constexpr Vec3 kIconHitSize{200, 114, 0};
// The face's eye-size slider; the lashes and the pupils follow it on their first channel.
constexpr int kFaceEyeSizeChannel = 2;
constexpr int kEyeSizeChannel = 0;

// Takes one leading underscore off the object's name: "_a01" gives "a01", while "a01" stays as it
// is.
std::string ItemNameOf(const Component& icon) {
  const std::string& name = icon.Object().Name();
  return name.starts_with('_') ? name.substr(1) : name;
}

}  // namespace

GameMakeUpSceneManager::GameMakeUpSceneManager() : GameFaceCareSceneManager("lumo_make_up_bg_back") {}

void GameMakeUpSceneManager::Describe(Fields& fields) {
  GameFaceCareSceneManager::Describe(fields);
  fields.Add("uiCategoryButtonObjectTemplate", uiCategoryButtonObjectTemplate);
  fields.Add("uiIconClearItemObjectTemplate", uiIconClearItemObjectTemplate);
  fields.Add("uiIconEyeshadowTemplate", uiIconEyeshadowTemplate);
  fields.Add("uiIconEyelineTemplate", uiIconEyelineTemplate);
  fields.Add("uiIconEyelashTemplate", uiIconEyelashTemplate);
  fields.Add("uiIconEyebrowsTemplate", uiIconEyebrowsTemplate);
  fields.Add("uiIconLipstickTemplate", uiIconLipstickTemplate);
  fields.Add("uiIconLipGlossTemplate", uiIconLipGlossTemplate);
  fields.Add("uiIconPupilTemplate", uiIconPupilTemplate);
  fields.Add("uiIconRougeTemplate", uiIconRougeTemplate);
  fields.Add("uiIconFacepaintingTemplate", uiIconFacepaintingTemplate);
}

// Life cycle

void GameMakeUpSceneManager::SetMainController(IZuliSceneManagerController* controller) {
  GameFaceCareSceneManager::SetMainController(controller);
  if (!mGameMainController) return;
  mCharacterAnimationPlayer =
      mCharacterTrans ? mCharacterTrans->Object().GetComponentInChildren<ZuliRoleIdleAnimationPlayer>(Among::All)
                      : nullptr;
  // The clips and the focus glide keep references of their own, so a change of character has to be
  // passed on here, after the base call has fetched her transforms.
  mClips.SetCharacter(mCharacterTrans, mCharacterAnimationPlayer);
  mFocus.SetTargets(mCharacterRootTrans, mCharacterTrans);
}

void GameMakeUpSceneManager::PlayStart() {
  GameFaceCareSceneManager::PlayStart();
  if (mGameMainController) {
    mGameMainController->PlayBgMusic(mData->BgMusicResourceName(GameBgMusicType::DressUpAndMakeUpAndStore), true);
  }
  // Starting from -1 makes the switch forward land on step 0.
  mCurrDressUICategoryStepIndex = -1;
  SwitchDressUICategoryStep(true);
}

void GameMakeUpSceneManager::PlayEnd() {
  // Outside ScenePlay the call does nothing, and the base isn't told either, so a repeated end has
  // no effect once the status has changed.
  if (mSceneStatus != SceneStatus::ScenePlay) return;
  mCurrUICategoryData = nullptr;
  mCurrDressUICategoryStepIndex = -1;
  // With None both touch tests fail, since they ask for DressPlay.
  mPlayStatus = PlayStatus::None;
  HidePanelForRebuild(true);
  GameFaceCareSceneManager::PlayEnd();
}

void GameMakeUpSceneManager::InitSceneGestureTypes() {
  GameFaceCareSceneManager::InitSceneGestureTypes();
  mValidGestureTypes |= ZuliGestureType::Tap | ZuliGestureType::Drag | ZuliGestureType::Pinch;
}

// Closed while icons or items are being prepared, so that a gesture can't interfere with a choice
// that PlayUpdate still has to finish.
bool GameMakeUpSceneManager::AllowSceneTouch() {
  return mPlayStatus == PlayStatus::DressPlay && GameFaceCareSceneManager::AllowSceneTouch();
}

bool GameMakeUpSceneManager::AllowUITouch() {
  return mPlayStatus == PlayStatus::DressPlay && GameFaceCareSceneManager::AllowUITouch();
}

bool GameMakeUpSceneManager::ProcessBackEvent() {
  if (GameFaceCareSceneManager::ProcessBackEvent()) return true;
  // During preparation the event is left unhandled rather than changing the step under a running
  // rebuild.
  if (mPlayStatus != PlayStatus::DressPlay) return false;
  // At step 0 this leaves for the map instead of changing the step.
  SwitchDressUICategoryStep(false);
  return true;
}

bool GameMakeUpSceneManager::ProcessButtonClick(const IGameUIButtonIdentifier& button) {
  switch (button.ButtonId()) {
    case GameButtonId::Common_Next:
      LeaveFor(GameSceneId::RedCarpet);
      return true;
    case GameButtonId::Common_Back:
      LeaveFor(GameSceneId::Dress);
      return true;
    default:
      return GameFaceCareSceneManager::ProcessButtonClick(button);
  }
}

// The UI

void GameMakeUpSceneManager::InitUI() {
  GameFaceCareSceneManager::InitUI();
  if (!mUiRootTrans) return;
  PrepareUIRoot("UI Root (2D) - MakeUp");
  auto& root = mUiRootTrans->Object();
  // The container and its two panels are optional. CleanUI asks each helper for its UI panel
  // before it removes buttons, which allows for a missing one.
  if (const auto container = root.GetComponentInChildren<UIRootMakeUpContainer>(Among::All)) {
    if (container->panelDressCategory) {
      mCategoryBar.Init(container->panelDressCategory->GetComponentInChildren<Panel>(Among::All));
    }
    if (container->panelDressIcon) {
      mIconPanel.Init(container->panelDressIcon->GetComponentInChildren<Panel>(Among::All),
                      container->panelDressIcon->GetComponent<ZuliCommon::GlobalCommon::ZuliUITransitionPlayer>());
    }
  }
  // Paired with the call in CleanUI that passes false.
  WireSceneButtons(true);
  if (mGameMainController) {
    std::vector<ZuliGestureType> hints{ZuliGestureType::Drag, ZuliGestureType::Pinch};
    mGameMainController->GesturePromptResetIcons(GameSceneId::MakeUp, hints);
  }
}

void GameMakeUpSceneManager::CleanUI() {
  mNeedMatchedUIAtlas = nullptr;
  // Null empties the panel without filling it again, and also releases the paint item with its
  // texture. It has to run while the panel helper still holds its icons, so before the reset
  // below.
  if (mIconPanel.UiPanel()) SwitchUiDressIconButtons(nullptr);
  mIconPanel = {};
  if (mCategoryBar.UiPanel()) mCategoryBar.RemoveButtons();
  mCategoryBar = {};
  WireSceneButtons(false);
  // The base comes last, because the steps above still work on the UI.
  GameFaceCareSceneManager::CleanUI();
}

// Steps

GameDressUICategoryStepData* GameMakeUpSceneManager::CurrentStep() {
  // The result can be null, so each caller tests it before use.
  return StepAt(mDressUICategoryStepDatas, mCurrDressUICategoryStepIndex);
}

// Moves one step on or back. Going on from the last step ends the play and going back from the
// first leaves for the map; otherwise the step's first category becomes current and both panels
// are due for a rebuild.
void GameMakeUpSceneManager::SwitchDressUICategoryStep(bool pToNext) {
  const int steps = static_cast<int>(mData->DressCategoryStepOrders().size());
  if (pToNext) {
    // With two steps, going on from index 1 gives 2, which is no longer below the count.
    if (++mCurrDressUICategoryStepIndex >= steps) {
      PlayEnd();
      return;
    }
    // Filled on the way forward alone: a step that is returned to was filled when it was first
    // reached.
    InitUICategoryStepData();
  } else if (--mCurrDressUICategoryStepIndex < 0) {
    LeaveFor(GameSceneId::Map);
    return;
  }
  const auto* step = CurrentStep();
  const auto categories = step ? step->AvailableUICategoryDatas() : std::nullopt;
  mCurrUICategoryData = categories ? categories->front() : nullptr;
  mCategoryBar.SwitchUICategoryButton(nullptr);
  // PlayUpdate takes over from here and waits until the category's atlases are loaded and the
  // panel is hidden.
  mPlayStatus = PlayStatus::DressIconPrepare;
  HidePanelForRebuild(true);
}

// Every step of this scene offers the make-up categories.
void GameMakeUpSceneManager::InitUICategoryStepData() {
  const auto& orders = mData->DressCategoryStepOrders();
  // Sized at the first call. Without step orders the list stays empty, and the index test below
  // returns before it is used.
  if (mDressUICategoryStepDatas.empty()) mDressUICategoryStepDatas.resize(orders.size());
  const auto index = static_cast<size_t>(mCurrDressUICategoryStepIndex);
  if (index >= orders.size()) return;
  std::vector<std::string> names;
  if (const auto* table = mData->DressUISubCategoryInfos(GameDressMainCategory::Makeup)) {
    for (const auto& [sub, name] : *table) names.push_back(name);
  }
  mDressUICategoryStepDatas[index] =
      GameDressUICategoryStepData::Fill(names, *mDressAssetManager, *mDressController, nullptr);
}

// Begins to hide the icon panel; PrepareDressIcons fills it again once it is out of view. Passing
// false doesn't clear the flag, so a bar rebuild that is already due survives a later change of
// category.
void GameMakeUpSceneManager::HidePanelForRebuild(bool rebuildBar) {
  if (rebuildBar) mUICategoryPanelShouldUpdated = true;
  if (const auto& transition = mIconPanel.UiTransition()) transition->Disappear();
}

void GameMakeUpSceneManager::SwitchDressUiCategoryButtons() {
  const auto* step = CurrentStep();
  if (!step) {
    mCategoryBar.RemoveButtons();
    return;
  }
  // A step without available categories is shown as an empty bar.
  mCategoryBar.ShowCategories(step->AvailableUICategoryDatas().value_or(std::vector<UICategory*>{}),
                              uiCategoryButtonObjectTemplate, mNeedMatchedUIAtlas, mCurrUICategoryData, this,
                              &GameMakeUpSceneManager::OnDressCategoryButtonClicked,
                              &GameMakeUpSceneManager::OnDressCategoryButtonPressed);
}

// The name must match exactly, case included. A category outside the table gives null.
std::shared_ptr<Template> GameMakeUpSceneManager::IconTemplateOf(const std::string& category) const {
  const std::pair<const char*, const std::shared_ptr<Template>*> templates[] = {
      {"eyeshadow", &uiIconEyeshadowTemplate},
      {"eyeline", &uiIconEyelineTemplate},
      {"eyelash", &uiIconEyelashTemplate},
      {"eyebrows_shap", &uiIconEyebrowsTemplate},
      {"lipstick", &uiIconLipstickTemplate},
      {"lip_gloss", &uiIconLipGlossTemplate},
      {"pupil", &uiIconPupilTemplate},
      {"rouge", &uiIconRougeTemplate},
      {"facepainting", &uiIconFacepaintingTemplate}};
  for (const auto& [name, chosen] : templates) {
    if (category == name) return *chosen;
  }
  return nullptr;
}

// Empties the icon panel and, given a category, fills it again and restores the paint step of an
// item that is already worn. Other state hangs on the change too: the old hint goes, the idle
// poses change and the props are removed.
void GameMakeUpSceneManager::SwitchUiDressIconButtons(UICategory* pUICategoryData) {
  // Has to come first: it takes the selection off the paint item's icon, which the next line
  // removes, and it tests the old category's name, which is replaced further down.
  ReleasePaintItem();
  const auto packs = mIconPanel.RemoveIcons();
  if (pUICategoryData) {
    const std::string& name = pUICategoryData->Name;
    if (mData->DressUICategoryAllowCleaned(name)) {
      if (const auto clear = mIconPanel.AddIcon(uiIconClearItemObjectTemplate, nullptr)) {
        clear->onWidgetClicked.Add(this, &GameMakeUpSceneManager::OnDressIconClearItemClicked);
        clear->onWidgetPressed.Add(this, &GameMakeUpSceneManager::OnDressIconClearItemPressed);
      }
    }
    // Leaving a category with a hint removes the hint and switches on the idling that ShowHint had
    // switched off. This works on the old name, so it must precede the assignment below.
    if (mCurrItemDataName == "eyeline" || mCurrItemDataName == "eyeshadow" || mCurrItemDataName == "rouge") {
      mClips.SetIdling(true);
      DestroyHint(mCurrItemDataName);
    }
    mCurrItemDataName = name;
    LogWarning("{}", name);
    if (mCharacterAnimationPlayer) {
      const bool eyes = name == "eyeline" || name == "eyeshadow";
      mCharacterAnimationPlayer->UpdateAnimationDatas(
          eyes ? mData->CharacterSpaEyeAnimPlayerData() : mData->CharacterMakeupPoseAnimPlayerData(), true, true);
    }
    RemoveProps();
    const auto iconTemplate = IconTemplateOf(name);
    auto* step = CurrentStep();
    const auto items = step ? step->GetAvailableIconItemDatas(pUICategoryData) : nullptr;
    const int count = items ? static_cast<int>(items->size()) : 0;
    for (int i = 0; i < count; ++i) {
      Item* item = (*items)[static_cast<size_t>(i)];
      const auto icon = mIconPanel.AddIcon(iconTemplate, item, false);
      if (!icon) continue;
      // Keeps the widget from sizing the collider itself, since the box gets a fixed size here.
      if (const auto widget = icon->GetComponent<Widget>()) widget->SetSizesCollider(false);
      const auto box = icon->Object().GetOrAddComponent<BoxCollider>();
      box->center = kZero;
      box->size = kIconHitSize;
      icon->onWidgetClicked.Add(this, &GameMakeUpSceneManager::OnDressIconItemClicked);
      icon->onWidgetPressed.Add(this, &GameMakeUpSceneManager::OnDressIconItemPressed);
      const bool worn = mDressController->StyleItemIsDressed(item->Name());
      icon->SetSelected(worn);
      if (!worn) continue;
      auto* style = dynamic_cast<StyleItem*>(item);
      // A worn paint item becomes the current one again. Its tool comes in with no shade and no
      // hint, because the player hasn't just chosen it. Each worn item sets the mode, so the last
      // one in the list decides.
      if (style && IsPaintCategory(name)) {
        mCurStyleItemData = style;
        SwitchMakeupStep(mData->GetDressMakeUpIndex(name));
        BringProp(false, {});
        mMakeUpMode = true;
      } else {
        mMakeUpMode = false;
      }
    }
    // The count covers the category's items and leaves out the clear icon.
    mIconPanel.Arrange(count, pUICategoryData->IsNew);
  }
  // Comes after the new icons are added, so that an atlas shared by old and new icons is still in
  // use when the unused ones are released.
  GameDressIconPanel::ReleaseUnusedAtlases(packs);
  if (mGameMainController) mGameMainController->RequestCleanAssets();
}

// The play-status machine

void GameMakeUpSceneManager::PlayUpdate() {
  GameFaceCareSceneManager::PlayUpdate();
  switch (mPlayStatus) {
    case PlayStatus::DressPrepare:
      // Leaves the status as it is, so the question is asked again at the next update until the
      // items have loaded.
      if (!mDressController->AllWillAddedStyleItemsIsReady()) break;
      if (mMakeUpMode) {
        // The click has usually selected this step already, but the item's texture may not have
        // been loaded then. Selecting the step again fills in the pattern. At -1 no step is
        // selected, and the category's name supplies the index.
        SwitchMakeupStep(mCurrMakeupStepIndex >= 0 ? mCurrMakeupStepIndex
                                                   : mData->GetDressMakeUpIndex(mCurrItemDataName));
        // Withdraws the addition that the click prepared: in this mode the item supplies a pattern
        // and isn't put on by UpdateStyleItems.
        mDressController->removePrepareAddStyleItem(mCurItemDataKey);
        mCurItemDataKey.clear();
      } else {
        mDressController->UpdateStyleItems(true, false, true);
        // Follows the update, because it reads the renderers of the items that are worn by then.
        FitWornEyes();
      }
      if (mGameMainController) mGameMainController->RequestCleanAssets();
      mPlayStatus = PlayStatus::DressPlay;
      break;
    case PlayStatus::DressIconPrepare:
      PrepareDressIcons();
      break;
    default:
      break;
  }
}

void GameMakeUpSceneManager::PrepareDressIcons() {
  // Both conditions are needed: the new icons draw from these atlases, and the exchange shouldn't
  // be seen while the old panel is still in view.
  if (!mDressController->UiCategoryIconUiAtlasesIsReady(mCurrUICategoryData) || !mIconPanel.IsHided()) return;
  // Must precede the icon switch, which may select the step of a worn paint item. In the other
  // order that fresh step would be cleaned away again.
  CleanStepTextures();
  SwitchUiDressIconButtons(mCurrUICategoryData);
  if (mUICategoryPanelShouldUpdated) {
    SwitchDressUiCategoryButtons();
    mUICategoryPanelShouldUpdated = false;
  }
  if (mIconPanel.UiTransition()) mIconPanel.UiTransition()->Appear();
  ResetCharacterPosition();
  // Touches are open from here on, even if the panel is still appearing. That is why the icon
  // handlers ask IsShowed as well.
  mPlayStatus = PlayStatus::DressPlay;
}

// Widget handlers

void GameMakeUpSceneManager::OnDressCategoryButtonClicked(CategoryWidget& pItem) {
  if (!AllowUITouch()) return;
  const Ref<GameUIDressCategoryFrameSpriteButton> button = dynamic_cast<GameUIDressCategoryFrameSpriteButton*>(&pItem);
  // A widget of another kind is ignored, and so is the selected button, whose click would just
  // rebuild the same panel.
  if (!button || button == mCategoryBar.SelectedButton()) return;
  mCurrUICategoryData = mCategoryBar.SwitchUICategoryButton(button);
  // The icons alone change with the category, so the bar needs no rebuild.
  HidePanelForRebuild(false);
  mPlayStatus = PlayStatus::DressIconPrepare;
}

// Starts a change for the clicked item: a worn one is prepared for removal, another one for
// addition. A paint item also gets its step and its tool at once, before its texture has to be
// loaded.
void GameMakeUpSceneManager::OnDressIconItemClicked(IconWidget& pItem) {
  if (!AllowUITouch() || !mIconPanel.IsShowed()) return;
  auto* icon = dynamic_cast<GameUIDressIconSpriteButton*>(&pItem);
  auto* style = icon ? dynamic_cast<StyleItem*>(icon->ItemData()) : nullptr;
  if (!style) return;
  // Works on the former item and sets the pointer to null, so it has to run before the new item is
  // stored.
  ReleasePaintItem();
  mCurStyleItemData = style;
  icon->SetSelected(true);
  const std::string name = ItemNameOf(pItem);
  if (mDressController->StyleItemIsDressed(name)) {
    mDressController->PrepareRemoveStyleItem(name, style);
  } else {
    // Kept for PlayUpdate, which needs the name to withdraw the addition of a paint item.
    mCurItemDataKey = name;
    mDressController->PrepareAddStyleItem(name, style);
  }
  // From here touches are refused until PlayUpdate finds the items loaded.
  mPlayStatus = PlayStatus::DressPrepare;
  mData->AddPopularValue(GameSceneId::MakeUp, mCurrItemDataName);
  // The former tool goes in each case, while a new one comes for paint categories alone.
  RemoveProps();
  const bool paints = IsPaintCategory(mCurrItemDataName);
  if (paints) {
    SwitchMakeupStep(mData->GetDressMakeUpIndex(mCurrItemDataName));
    BringProp(true, PaintTextureName(*style));
  }
  // PlayUpdate reads this to tell painting from wearing.
  mMakeUpMode = paints;
  if (mCurrItemDataName == "facepainting") {
    StopPalyOperationAnimation(mData->mCharacterLeftORRight);
    if (mData->mCharacterLeftORRight && mData->mCharacterLeftORRight->AnimAudioData()) {
      PlayAudio(&*mData->mCharacterLeftORRight->AnimAudioData());
    }
  }
  FocusOnCategory(mCurrItemDataName);
}

void GameMakeUpSceneManager::OnDressIconItemPressed(IconWidget& pItem, bool pIsDown) {
  if (!AllowUITouch() || !mIconPanel.IsShowed()) return;
  // The cast just tests the kind; a widget of another kind shows no press.
  if (dynamic_cast<GameUIDressIconSpriteButton*>(&pItem)) pItem.SetPressed(pIsDown);
}

void GameMakeUpSceneManager::OnDressIconClearItemClicked(IconWidget& /*pItem*/) {
  if (!AllowUITouch() || !mIconPanel.IsShowed()) return;
  mDressController->PrepareRemoveStyleItemsByUICategory(mCurrUICategoryData);
  // With paint mode off, PlayUpdate takes the branch that applies the prepared removal instead of
  // selecting a paint step.
  mMakeUpMode = false;
  mPlayStatus = PlayStatus::DressPrepare;
}

void GameMakeUpSceneManager::OnDressIconClearItemPressed(IconWidget& pItem, bool pIsDown) {
  OnDressIconItemPressed(pItem, pIsDown);
}

// Paint items

bool GameMakeUpSceneManager::IsPaintCategory(const std::string& category) {
  return GameData::SharedData().DressUICategoryAllowMakeup(category);
}

// Gives the first texture of the linked model's material. The name is empty when there is no model
// or no texture, which BringProp takes as no shade.
std::string GameMakeUpSceneManager::PaintTextureName(const StyleItem& item) const {
  const auto* model = item.linkedModelItemInfo;
  if (!model || model->materialInfo.commonPropertyInfo.textures.empty()) return {};
  return model->materialInfo.commonPropertyInfo.textures.front();
}

// A paint item's texture is held by one reference from its first step selection until it stops being current.
void GameMakeUpSceneManager::ReleasePaintItem() {
  // A reference is given back just when one was taken, which keeps uses and releases of the
  // texture even.
  if (mCurStyleItemData && mPaintTextureHeld) {
    if (auto* bundle = mCurStyleItemData->linkedModelPackBundleData) {
      bundle->UnuseTexture(PaintTextureName(*mCurStyleItemData));
      bundle->CleanAllUnusedDatas();
    }
    mDressAssetManager->CleanAllUnusedModelDatas();
  }
  // Runs while the item pointer is still set, because the icon is reached through it.
  DeselectPaintItem();
  mPaintTextureHeld = false;
  mCurStyleItemData = nullptr;
}

void GameMakeUpSceneManager::DeselectPaintItem() const {
  // Icons outside the paint categories keep their selection here.
  if (mCurStyleItemData && mCurStyleItemData->linkedUiIconItem && IsPaintCategory(mCurrItemDataName)) {
    mCurStyleItemData->linkedUiIconItem.Get()->SetSelected(false);
  }
}

void GameMakeUpSceneManager::CleanStepTextures() {
  if (mCurrMakeupStepIndex != -1 && mCurrMakeupStepData) {
    auto& step = *mCurrMakeupStepData;
    for (auto* texture : {&step.brushMask, &step.eraseMask, &step.canvasMask}) {
      if (*texture) Resources().Unload(texture->get());
      texture->reset();
    }
    // The pattern came from the item's bundle and not from Resources, so the step just lets go of
    // it. The bundle's reference is for ReleasePaintItem to give back.
    step.patternMask.reset();
  }
  // The value -1 stands for no selected step and is set even when there was nothing to unload.
  mCurrMakeupStepIndex = -1;
}

// Fills the step data from the row of the rules, then hands the layer, brush, mask and pattern to
// the make-up kit. An index without a row, or missing step data, leaves everything as it was.
void GameMakeUpSceneManager::SwitchMakeupStep(int pStepIndex) {
  const auto row = GameFaceCareRules::MakeupStep(pStepIndex);
  if (!row || !mCurrMakeupStepData) return;
  if (mCurrMakeupStepIndex != -1) {
    const bool held = mPaintTextureHeld;
    CleanStepTextures();
    mPaintTextureHeld = held;
  }
  auto& step = *mCurrMakeupStepData;
  step.stepType = static_cast<MakeupStepType>(pStepIndex);
  step.layerId = row->layerId;
  step.brushMask = Resources().Load<Texture>(row->brushMask);
  step.eraseMask = step.brushMask;
  step.canvasMask = Resources().Load<Texture>(row->canvasMask);
  step.patternMask = nullptr;
  if (mCurStyleItemData && mCurStyleItemData->linkedModelPackBundleData) {
    auto* bundle = mCurStyleItemData->linkedModelPackBundleData;
    const std::string texture = PaintTextureName(*mCurStyleItemData);
    // The reference counts as held when a texture really came back. One that isn't loaded yet
    // leaves the flag clear, so the next selection, made by PlayUpdate after loading, tries again.
    if (!mPaintTextureHeld) {
      step.patternMask = bundle->UseTexture(texture);
      mPaintTextureHeld = step.patternMask != nullptr;
    } else if (bundle->IsTextureLoaded(texture)) {
      // Already held: look at it without another reference.
      step.patternMask = bundle->UseTexture(texture);
      // The uses go from one to two and back to one, so the single UnuseTexture in
      // ReleasePaintItem still matches.
      bundle->UnuseTexture(texture);
    }
  }
  step.patternFillMode = row->fillMode;
  mCurrMakeupStepIndex = pStepIndex;
  LogWarning("pStepIndex{}", pStepIndex);
  // Without a kit the step still counts as selected; there is just nothing to hand the tools to.
  if (!mMakeupKit) return;
  mMakeupKit->SetCurrentCanvasLayer(step.layerId);
  auto brush = std::make_shared<ZuliMakeupBrush>(step.brushMask);
  // The size depends on the loaded mask, so the brush has to exist first. For a mask 128 texels
  // wide the lips get 129 / 6 = 21, the rouge 128 and the eyes 129 / 8 = 16.
  brush->SetSize(GameFaceCareRules::MakeupBrushSize(pStepIndex, brush->MaskWidth()));
  mMakeupKit->SetCurrentBrush(std::move(brush));
  mMakeupKit->SetCurrentPaintMask(std::make_shared<ZuliMakeupMask>(step.canvasMask));
  mMakeupKit->SetCurrentPattern(std::make_shared<ZuliMakeupPattern>(step.patternMask, step.patternFillMode));
}

void GameMakeUpSceneManager::RemoveProps() {
  if (mPropRootTrans) {
    for (const auto& child : mPropRootTrans->Children()) {
      // The box collider marks a tool: children of the prop root without one stay.
      if (child->Object().GetComponent<BoxCollider>()) Destroy(Ref<SceneObject>(&child->Object()));
    }
  }
  // Both references point into the tool that was just removed, so they are cleared with it.
  resTarget = nullptr;
  resPoint = nullptr;
  RequestCleanAssets();
}

// The tool of the current paint category slides in; a first choice of an eye or rouge tool shows its hint.
void GameMakeUpSceneManager::BringProp(bool chosen, const std::string& tint) {
  if (!mPropRootTrans) return;
  resTarget = ZuliGlobalDefs::AddChild(Ref<SceneObject>(&mPropRootTrans->Object()),
                                       Resources().Load<Template>(mData->GetDressMakeUpPropName(mCurrItemDataName)));
  // Without a template for the category there is no tool, and the point reference stays null from
  // RemoveProps.
  if (!resTarget) return;
  // The prop's renderer, the first in it, shows the shade that the tool carries.
  if (chosen) {
    LogWarning("{}{}", kToolTints, tint);
    // An empty name, or a texture that isn't found, leaves the tool with the look of its template.
    const auto texture = tint.empty() ? nullptr : Resources().Find<Texture>(kToolTints + tint);
    if (const auto renderer = resTarget->GetComponentInChildren<Renderer>(); renderer && texture) {
      renderer->OwnMaterial()->SetMainTexture(texture);
    }
  }
  // Set at once, so that the tool doesn't show at its template's place before the move begins.
  resTarget->Trans().SetLocalPosition(kPropEntry);
  resPoint = nullptr;
  // Walks the whole tool with a stack of open transforms. The search doesn't stop at a match, so
  // among several objects with the tag the last one visited is kept; with none the point stays
  // null.
  std::vector<Transform*> open{&resTarget->Trans()};
  while (!open.empty()) {
    Transform* at = open.back();
    open.pop_back();
    if (at->Object().Tag() == "Res_Point") resPoint = Ref<SceneObject>(&at->Object());
    for (const auto& child : at->Children()) open.push_back(child.Get());
  }
  if (chosen) ShowHint(mCurrItemDataName);
  MoveAlong(Ref<Transform>(&resTarget->Trans()), {kPropEntry, kPropRest}, Space::Local, kMoveSeconds);
}

void GameMakeUpSceneManager::ShowHint(const std::string& category) {
  struct Entry {
    const char* category;
    const char* resource;
    // Pointers to members let one loop serve the three hints, each with its own flag and object.
    bool GameMakeUpSceneManager::*shown;
    Ref<SceneObject> GameMakeUpSceneManager::*hint;
  };
  static constexpr Entry kHints[] = {
      {"eyeline", "Prop/spa@yanxian", &GameMakeUpSceneManager::mEyelineCourse, &GameMakeUpSceneManager::mEyelineAni},
      {"eyeshadow", "Prop/spa@yanying", &GameMakeUpSceneManager::mEyeshadowCourse,
       &GameMakeUpSceneManager::mEyeshadowAni},
      {"rouge", "Prop/spa@saihong", &GameMakeUpSceneManager::mRougeCourse, &GameMakeUpSceneManager::mRougeAni},
  };
  for (const auto& entry : kHints) {
    // The flag isn't cleared when DestroyHint removes the hint, so choosing the category again
    // brings no second one. Without a character the flag stays clear, and a later choice can still
    // show the hint.
    if (category != entry.category || this->*entry.shown || !mCharacterTrans) continue;
    this->*entry.hint = ZuliGlobalDefs::AddChild(Ref<SceneObject>(&mCharacterTrans->Object()),
                                                 Resources().Load<Template>(entry.resource));
    this->*entry.shown = true;
    // The idling stays off while the hint is there; the next rebuild of the icon panel switches it
    // on again.
    mClips.SetIdling(false);
  }
}

void GameMakeUpSceneManager::DestroyHint(const std::string& category) {
  const auto drop = [](Ref<SceneObject>& hint) {
    if (hint) Destroy(hint);
    // Cleared as well, so that a second call finds nothing to destroy.
    hint = nullptr;
  };
  if (category == "eyeline") drop(mEyelineAni);
  if (category == "eyeshadow") drop(mEyeshadowAni);
  if (category == "rouge") drop(mRougeAni);
}

// Lashes and pupils put on after the eye slider moved take its size, so that they fit the eyes.
void GameMakeUpSceneManager::FitWornEyes() const {
  if (!mDressController) return;
  Ref<MorphChannels> face;
  // Gathered first and set after the loop, because the face may come later in the list than the
  // lashes or pupils.
  std::vector<Ref<MorphChannels>> eyes;
  for (const auto& [name, renderer] : mDressController->DressedSytleItemLinkedRenderers()) {
    if (!renderer) continue;
    const auto* item = mDressController->CurrStyleItemData(name);
    const auto channels = renderer->GetComponent<MorphChannels>();
    // Renderers without a current style item or without morph channels have nothing to match and
    // are passed over.
    if (!item || !channels) continue;
    const std::string& category = item->StyleItemInfo().category;
    if (EqualsIgnoringCase(category, "face")) face = channels;
    if (EqualsIgnoringCase(category, "eyelash") || EqualsIgnoringCase(category, "pupil")) eyes.push_back(channels);
  }
  // With no worn face to read from, the eyes keep their size.
  if (!face) return;
  // The face's channel 2 goes to channel 0 of each eye part: a face weight of 30 sets lashes and
  // pupils to 30 too.
  for (const auto& channels : eyes) channels->SetWeight(kEyeSizeChannel, face->Weight(kFaceEyeSizeChannel));
}

}  // namespace glimmora
