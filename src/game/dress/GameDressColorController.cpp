/*
 * Dyes the chosen worn garment with the palette colour under the slider's thumb. Init starts a
 * visit, SetItemData chooses the garment, UpdateDressColorSlider restores its value and loads its
 * palette, and ShowColorSlider moves the panel in or out. After that ValueChange reacts to the
 * slider and writes the colour through ChangeCurrentItemColor. Slider values and own colours are
 * kept in two maps keyed by item name, so items with the same name share an entry.
 */
#include "game/dress/GameDressColorController.h"

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/GlobalCommon/ZuliUITransitionPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Slider.h"
#include "game/dress/GamePaletteSampling.h"
#include "game/shell/GameData.h"
#include "game/shell/UISceneRoot.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressController;
using ZuliCommon::DressOrganization::ZuliDressStyleCategoryItemData;
using ZuliCommon::GlobalCommon::ZuliGlobalDefs;
using ZuliCommon::GlobalCommon::ZuliUITransitionPlayer;

namespace {

constexpr char kHairTintProperty[] = "_Graycolor";
constexpr char kGarmentTintProperty[] = "_Discolor";

// An item that is not a style item has no category; the static string keeps the returned reference
// valid after the call.
const std::string& CategoryOf(const GameDressColorController::Item& item) {
  static const std::string kNone;
  const auto* style = dynamic_cast<const ZuliDressStyleCategoryItemData*>(&item);
  return style ? style->StyleItemInfo().category : kNone;
}

}  // namespace

GameDressColorController& GameDressColorController::SharedController() { return Shared<GameDressColorController>(); }

Ref<Slider> GameDressColorController::SliderWidget() const {
  return mColorSlider ? mColorSlider->GetComponent<Slider>() : nullptr;
}

bool GameDressColorController::PanelIsShowing() const {
  return mUiColorSliderTransition && mUiColorSliderTransition->IsShowed();
}

void GameDressColorController::Init(const UIRootDressContainer& container) {
  mColorSliderInitFinished = false;
  mColorSlider = container.colorSlider;
  if (!mColorSlider) {
    LogWarning("Can't find ColorSlider in Dress Scene.");
    return;
  }
  if (const auto slider = SliderWidget()) {
    // The value is set before the handler is added, so this reset does not reach ValueChange
    // through the subscription made below.
    slider->SetValue(0);
    slider->onChange.Add(this, &GameDressColorController::ValueChange);
    slider->onDragFinished.Add(this, &GameDressColorController::SliderDragFinished);
  }
  mSliderBlock = mColorSlider->Trans().Find("Thumb");
  mDefalutSliderBlock = mColorSlider->Trans().Find("Thumb-Default");
  mStyleItemDefaultColor.clear();
  mStyleItemColorSliderValue.clear();
  // The item pointer does not own its item, so one left from an earlier visit must not be carried
  // into this one.
  mItemData = nullptr;
  mSkinnedMeshRenderer = nullptr;
  // The player is searched for among the slider's parents. Without one PanelIsShowing answers
  // false, and ValueChange then dyes nothing.
  mUiColorSliderTransition = ZuliGlobalDefs::FindInParents<ZuliUITransitionPlayer>(mColorSlider);
  if (mUiColorSliderTransition) {
    mUiColorSliderTransition->onUIAppeared.Add(this, &GameDressColorController::OnColorSliderPanelAppeared);
    mUiColorSliderTransition->onUIDisappeared.Add(this, &GameDressColorController::OnColorSliderPanelDisappeared);
  }
}

// Looks the mesh up by item name only while none is stored. A garment that is not worn yet leaves
// the field null, and a later call tries again.
void GameDressColorController::UpdateSkinnedMeshRenderer() {
  if (mSkinnedMeshRenderer || !mItemData) return;
  const auto dresser = ZuliDressController::SharedController();
  if (!dresser) return;
  const auto& renderers = dresser->DressedSytleItemLinkedRenderers();
  const auto found = renderers.find(mItemData->Name());
  if (found != renderers.end()) mSkinnedMeshRenderer = found->second;
}

void GameDressColorController::SetItemData(Item* item) {
  mSkinnedMeshRenderer = nullptr;
  mItemData = item;
  // The own colour is read once per item and visit, and later choices of the same item keep that
  // first reading. They also return before the mesh lookup, which ChangeCurrentItemColor then
  // makes.
  if (!item || mStyleItemDefaultColor.contains(item->Name())) return;
  UpdateSkinnedMeshRenderer();
  if (mSkinnedMeshRenderer && mSkinnedMeshRenderer->OwnMaterial()) {
    mStyleItemDefaultColor[item->Name()] = mSkinnedMeshRenderer->OwnMaterial()->MainColor();
  }
}

bool GameDressColorController::UpdateDressColorSlider() {
  const auto slider = SliderWidget();
  if (!mItemData || !slider) return false;
  const auto remembered = mStyleItemColorSliderValue.find(mItemData->Name());
  const float value = remembered == mStyleItemColorSliderValue.end() ? 0 : remembered->second;
  slider->SetValue(value);
  // Cleared after SetValue, because a change notice raised by it could run ValueChange, which sets
  // this flag as if the player were dragging.
  mIsSlideringBlock = false;
  const std::string palette = GameData::SharedData().GetDressColorSliderPalette(CategoryOf(*mItemData));
  if (palette.empty()) {
    LogError("Get the Palette for [ {} ] Failed.", mItemData->Name());
    return false;
  }
  const auto sprite = mColorSlider->GetComponent<Sprite>();
  if (sprite) {
    sprite->SetSpriteName(palette);
    // The sheet and the picture's rectangle are stored here for ValueChange, which samples them on
    // each move.
    const auto& atlas = sprite->SpriteAtlas();
    mTexture = atlas ? atlas->Sheet() : nullptr;
    const AtlasSprite* picture = sprite->Picture();
    mUISpriteData = picture ? *picture : AtlasSprite{};
  }
  UpdateSliderBlock(IsDefaultSliderColor(value));
  return true;
}

void GameDressColorController::ResetStyleItemColor(const std::string& pItemName) {
  // Only the slider value is forgotten; the recorded own colour stays, and the material is not
  // touched here.
  if (!pItemName.empty()) mStyleItemColorSliderValue.erase(pItemName);
}

void GameDressColorController::ShowColorSlider(bool pShow) {
  if (!mColorSlider) return;
  if (pShow) {
    if (mUiColorSliderTransition) mUiColorSliderTransition->Appear();
    return;
  }
  // The item is dropped before the panel starts to leave, so slider changes during the transition
  // stop at ValueChange's guard. SetItemData and UpdateDressColorSlider are needed again before
  // the next use.
  mSkinnedMeshRenderer = nullptr;
  mItemData = nullptr;
  // The palette's sheet is taken again when the slider next shows.
  mTexture = nullptr;
  if (mUiColorSliderTransition) mUiColorSliderTransition->Disappear();
}

void GameDressColorController::UpdateSliderBlock(bool pShowDefault) {
  if (mCurDefaultSliderBlock == pShowDefault) return;
  // The state is recorded even when a thumb is missing, so IsDefaultThumbShown still follows the
  // value.
  mCurDefaultSliderBlock = pShowDefault;
  if (!mSliderBlock || !mDefalutSliderBlock) return;
  mDefalutSliderBlock->Object().SetActive(pShowDefault);
  mSliderBlock->Object().SetActive(!pShowDefault);
}

void GameDressColorController::ValueChange() {
  // The first notice of a visit is used only to show the default thumb; it stores no value and
  // dyes nothing.
  if (!mColorSliderInitFinished) {
    UpdateSliderBlock(true);
    mColorSliderInitFinished = true;
    return;
  }
  const auto slider = SliderWidget();
  if (!mItemData || !PanelIsShowing() || !slider) return;
  mIsSlideringBlock = true;
  const float value = slider->Value();
  // Stored before any colour is looked up, so the position is remembered even if the steps below
  // find no colour to apply.
  mStyleItemColorSliderValue[mItemData->Name()] = value;
  UpdateSliderBlock(IsDefaultSliderColor(value));
  // The limit itself counts as the start of the track: 0.01 restores the own colour, while 0.02
  // samples the palette.
  if (IsDefaultSliderColor(value)) {
    const auto own = mStyleItemDefaultColor.find(mItemData->Name());
    if (own == mStyleItemDefaultColor.end()) {
      LogWarning("Can't Find Default Color for item [ {} ].", mItemData->Name());
      return;
    }
    // The own colour is written with alpha 0 and a palette colour with alpha 1, so the tint's
    // alpha tells the two cases apart.
    ChangeCurrentItemColor(own->second.WithAlpha(0));
    return;
  }
  if (!mTexture || mUISpriteData.width <= 0 || mUISpriteData.height <= 0) return;
  const GamePaletteTexel texel = PaletteTexelUpward(mUISpriteData, mTexture->Height(), value);
  ChangeCurrentItemColor(mTexture->GetPixel(texel.column, texel.row).WithAlpha(1));
}

void GameDressColorController::ChangeCurrentItemColor(Color pColor) {
  // The garment may have been put on after SetItemData ran, so the mesh is looked up again if it
  // is still unknown.
  UpdateSkinnedMeshRenderer();
  if (!mSkinnedMeshRenderer || !mSkinnedMeshRenderer->OwnMaterial()) {
    LogWarning("Can't find SkinnedMeshRenderer for ColorSlider");
    return;
  }
  const std::string hair = GameData::SharedData().GetCategoryName(GameDressSubCategory::Hair);
  // Hair and other garments take their tint in different material properties. The category must
  // match the game data's name for hair exactly, including case.
  const char* property = mItemData && CategoryOf(*mItemData) == hair ? kHairTintProperty : kGarmentTintProperty;
  mSkinnedMeshRenderer->OwnMaterial()->SetColor(property, pColor);
}

}  // namespace glimmora
