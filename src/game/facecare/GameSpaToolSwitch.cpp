// The spa's tool bar, and the switch from one tool to the next: the old tool's prop goes, the mask or the cleanser
// dries off, and the new tool's prop, hint, cucumbers, nozzle, paint step and close-up come in.
#include <array>

#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "game/dress/GameUIDressCategoryFrameSpriteButton.h"
#include "game/facecare/GameSpaSceneManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

namespace {

// Props and cucumbers are created at this local place under the prop root and slide from it to
// their rest.
constexpr Vec3 kPropEntry{-0.2f, 0, 0};
constexpr Vec3 kNozzleAway{-0.2f, 0, 0};
constexpr float kMoveSeconds = 0.5f;
constexpr float kSteamRestX = -0.033f;
constexpr Vec2 kFaceMiddle{0.5f, 0.5f};
constexpr int kDryingFrames = 5;
constexpr Vec3 kToolButtonHitSize{200, 200, 0};

}  // namespace

// Rebuilds the bar from the spa's tool list. A step index past the last step, or a null panel,
// leaves the old buttons standing; a missing tool list is found only after they are removed, so
// the bar is then empty.
void GameSpaSceneManager::InitUICategoryStepData(const Ref<Panel>& pUIPanel) {
  if (mCurrDressUICategoryStepIndex >= static_cast<int>(mData->DressCategoryStepOrders().size())) return;
  if (!pUIPanel) return;
  mCategoryBar.RemoveButtons();
  const auto* tools = mData->DressUISubCategoryInfos(GameDressMainCategory::Spa);
  if (!tools) return;
  for (const auto& [sub, name] : *tools) {
    auto* category = mDressAssetManager->DressUICategoryData(name);
    const auto button = mCategoryBar.AddButton(uiCategoryButtonObjectTemplate, mNeedMatchedUIAtlas, category);
    if (!button) continue;
    button->onWidgetClicked.Add(this, &GameSpaSceneManager::OnDressCategoryButtonClicked);
    button->onWidgetPressed.Add(this, &GameSpaSceneManager::OnDressCategoryButtonPressed);
    // A button takes the touches of its whole cell, whatever its picture's size.
    if (const auto sprite = button->GetComponent<Widget>()) sprite->SetSizesCollider(false);
    const auto box = button->Object().GetOrAddComponent<BoxCollider>();
    box->center = kZero;
    box->size = kToolButtonHitSize;
    // The null test matters: without it a tool that has no category data would match while nothing
    // is chosen yet, and would be selected.
    if (category && category == mCurrUICategoryData) SwitchUICategoryButton(button);
  }
  mCategoryBar.Arrange();
}

// A click only records the choice and raises SwitchCategory; PlayUpdate makes the switch. A click
// on the selected button changes nothing.
void GameSpaSceneManager::OnDressCategoryButtonClicked(CategoryWidget& pItem) {
  if (!AllowUITouch()) return;
  const Ref<GameUIDressCategoryFrameSpriteButton> button = dynamic_cast<GameUIDressCategoryFrameSpriteButton*>(&pItem);
  if (!button || button == mCategoryBar.SelectedButton()) return;
  SwitchUICategoryButton(button);
  mPlayStatus = PlayStatus::SwitchCategory;
}

// Sets the chosen category, which can run ahead of mToolUICategoryData, the tool that was last
// sent for.
bool GameSpaSceneManager::SwitchUICategoryButton(const Ref<GameUIDressCategoryFrameSpriteButton>& pCategoryButton) {
  mCurrUICategoryData = mCategoryBar.SwitchUICategoryButton(pCategoryButton);
  return true;
}

// A switch waits while the water drops dry, and while the switch before it still dries the old mask off: one switch at
// a time, each bringing the tool that was chosen for it.
void GameSpaSceneManager::PlayUpdate() {
  GameFaceCareSceneManager::PlayUpdate();
  // The status stays SwitchCategory while this returns, so a late choice is kept: with steam sent
  // for and the mask still drying, a click on picker waits here until the steamer is in, and a
  // later update brings the picker.
  if (mPlayStatus != PlayStatus::SwitchCategory || !mWaterDropEnd || mMaskDrying) return;
  mPlayStatus = PlayStatus::DressPlay;
  // Chosen again while it came: it is there already.
  if (mCurrUICategoryData == mToolUICategoryData) return;
  CleanAssets();
  // Set before the switch starts, because switchCategory may run only frames later, at the end of
  // DryMask, and must bring this tool even if another was chosen since.
  mToolUICategoryData = mCurrUICategoryData;
  clickSwitchCategory();
}

// Destroys the prop root's children that carry a BoxCollider and leaves its other children alone.
// An object that hangs under another parent is not found here.
void GameSpaSceneManager::RemoveProps() {
  if (!mPropRootTrans) return;
  for (const auto& child : mPropRootTrans->Children()) {
    if (child->Object().GetComponent<BoxCollider>()) Destroy(Ref<SceneObject>(&child->Object()));
  }
  resTarget = nullptr;
  mCukeTargetR = nullptr;
  mCukeTargetL = nullptr;
  RequestCleanAssets();
}

// Cucumbers on her face go back to the tray.
void GameSpaSceneManager::SendCukesBack() {
  const auto send = [this](const Ref<SceneObject>& cuke, bool onFace, Vec3 tray) {
    if (!cuke || !onFace || !mPropRootTrans) return;
    // The parent changes with the world place kept, so the cucumber slides from her face instead
    // of jumping; the tray place is local to the prop root.
    cuke->Trans().SetParent(mPropRootTrans, Keep::WorldPlace);
    cuke->Trans().SetLocalScale(kOne);
    MoveTo(Ref<Transform>(&cuke->Trans()), tray, Space::Local, kMoveSeconds);
  };
  send(mCukeTargetR, mCukeROnCharacter, kCukeTrayR);
  send(mCukeTargetL, mCukeLOnCharacter, kCukeTrayL);
  // mHasCuke tells which place on her face is taken, mCuke...OnCharacter which cucumber lies
  // there. The two need not be the same side, so all four are cleared together.
  mHasCukeR = mHasCukeL = mCukeROnCharacter = mCukeLOnCharacter = false;
}

void GameSpaSceneManager::clickSwitchCategory() {
  const std::string old = mCurrItemDataName;
  // Both calls need the old tool's state: the dryings paint into the kit's current step, and
  // EndPropDrag stops the sound of a prop that RemoveProps is about to drop.
  EndCottonbudDryings();
  EndPropDrag();
  if (old == "mask") {
    // Has to come before RemoveProps, which looks only under the prop root: a cucumber still
    // parented to her face would outlive the mask.
    SendCukesBack();
    PalyOperationAnimation(mData->mCharacterOpenEyes);
  }
  RemoveProps();
  // Without a makeup kit there is nothing to dry, and the new tool comes in at once.
  if ((old == "cleanser" || old == "mask") && mMakeupKit) {
    mMakeupKit->SetIsEraseMode(true);
    SwitchMakeupStep(mData->GetDressMakeUpIndex(old));
    mMaskDrying = true;
    StartRoutine(DryMask(kFaceMiddle));
    return;
  }
  switchCategory();
}

// Erases the old layer with a brush as wide as the pattern's mask, set on the middle of the face,
// once a frame for five frames. Then it lets the held switches go on and brings the new tool
// itself.
Routine GameSpaSceneManager::DryMask(Vec2 pCoord) {
  if (mMakeupKit && mWashBrush) {
    if (const auto& pattern = mMakeupKit->CurrentPattern())
      mWashBrush->SetSize(static_cast<float>(pattern->MaskWidth()));
    mMakeupKit->SetCurrentBrush(mWashBrush);
  }
  for (int frame = 0; frame < kDryingFrames; ++frame) {
    if (mMakeupKit) mMakeupKit->Paint(pCoord);
    co_await EndOfFrame();
  }
  if (mMakeupKit) mMakeupKit->PaintEnd();
  if (mNozzleRes) MoveTo(Ref<Transform>(&mNozzleRes->Trans()), kNozzleAway, Space::Local, kMoveSeconds);
  mMaskDrying = false;
  switchCategory();
}

// Returns null without a prop root or when no object was made, so callers test the result before
// they move it.
Ref<SceneObject> GameSpaSceneManager::AddProp(const std::string& resourceName, Vec3 localPosition) {
  if (!mPropRootTrans) return nullptr;
  auto prop =
      ZuliGlobalDefs::AddChild(Ref<SceneObject>(&mPropRootTrans->Object()), Resources().Load<Template>(resourceName));
  if (prop) prop->Trans().SetLocalPosition(localPosition);
  return prop;
}

// Searches depth first for an active object tagged Res_Point. A later match replaces an earlier
// one, so a tagged child wins over its tagged parent, and the last tagged sibling over the first.
Ref<SceneObject> GameSpaSceneManager::FindTip(SceneObject& prop) {
  Ref<SceneObject> tip;
  if (prop.IsActiveInHierarchy() && prop.Tag() == "Res_Point") tip = Ref<SceneObject>(&prop);
  for (const auto& child : prop.Trans().Children()) {
    if (auto found = FindTip(child->Object())) tip = found;
  }
  return tip;
}

// Shows a tool's hint once. DestroyHint leaves the shown flag up, so a later choice of the tool
// brings no second hint; picker and cotton_bud share one resource but have a flag each.
void GameSpaSceneManager::ShowHint(const std::string& toolName) {
  struct Entry {
    const char* tool;
    const char* resource;
    bool GameSpaSceneManager::*shown;
    Ref<SceneObject> GameSpaSceneManager::*hint;
  };
  static constexpr std::array<Entry, 4> kHints{{
      {"ball_pen", "Prop/spa@yandai", &GameSpaSceneManager::mBallPenCourse, &GameSpaSceneManager::mBallPenAni},
      {"concealer", "Prop/spa@queban", &GameSpaSceneManager::mConcealerCourse, &GameSpaSceneManager::mConcealerAni},
      {"picker", "Prop/spa@doudou", &GameSpaSceneManager::mPickerCourse, &GameSpaSceneManager::mPickerAni},
      {"cotton_bud", "Prop/spa@doudou", &GameSpaSceneManager::mCottonbudCourse, &GameSpaSceneManager::mCottonbudAni},
  }};
  for (const auto& entry : kHints) {
    // Without roleTemp the flag stays down, so the hint can still come at a later choice.
    if (toolName != entry.tool || this->*entry.shown || !roleTemp) continue;
    this->*entry.hint = ZuliGlobalDefs::AddChild(roleTemp, Resources().Load<Template>(entry.resource));
    this->*entry.shown = true;
    // Idling stays off while the hint plays; the first drag with the tool, or the switch away from
    // it, turns it on again.
    mClips.SetIdling(false);
  }
}

void GameSpaSceneManager::DestroyHint(const std::string& toolName) {
  const auto drop = [](Ref<SceneObject>& hint) {
    if (hint) Destroy(hint);
    hint = nullptr;
  };
  if (toolName == "ball_pen") drop(mBallPenAni);
  if (toolName == "concealer") drop(mConcealerAni);
  if (toolName == "picker") drop(mPickerAni);
  if (toolName == "cotton_bud") drop(mCottonbudAni);
}

void GameSpaSceneManager::switchCategory() {
  const std::string old = mCurrItemDataName;
  if (old == "ball_pen" || old == "concealer" || old == "cotton_bud" || old == "picker") {
    mClips.SetIdling(true);
    DestroyHint(old);
  }
  std::string name = mToolUICategoryData ? mToolUICategoryData->Name : "";
  // Once each pimple is popped the picker has no work, so choosing it brings the cotton bud while
  // the bar keeps picker selected.
  if (name == "picker" && isPickerEnd()) name = "cotton_bud";
  mCurrItemDataName = name;
  LogInfo("mCurrItemDataName is:{}", name);
  const bool showers = name == "cleanser" || name == "mask";
  if (showers && mNozzleRes) MoveTo(Ref<Transform>(&mNozzleRes->Trans()), kZero, Space::Local, kMoveSeconds);

  resTarget = AddProp(mData->GetDressMakeUpPropName(name), kPropEntry);
  resPoint = resTarget ? FindTip(*resTarget) : nullptr;
  // A prop without a tagged tip serves as its own tip, so the ray cast and the steamer's touch
  // test still have an object to use.
  if (!resPoint) resPoint = resTarget;
  // A tool that leaves at once, for another chosen while it came, keeps its hint for its next choice.
  if (name != "cotton_bud" && mCurrUICategoryData == mToolUICategoryData) ShowHint(name);
  if (resTarget) {
    const float restX = name == "steam" ? kSteamRestX : 0;
    MoveAlong(Ref<Transform>(&resTarget->Trans()), {kPropEntry, {restX, 0, 0}}, Space::Local, kMoveSeconds);
  }
  // Both cucumbers start from the same place and part on the way to their trays. Her eyes stay
  // closed until clickSwitchCategory takes the mask away.
  if (name == "mask") {
    mCukeTargetR = AddProp("Prop/cuke", kPropEntry);
    mCukeTargetL = AddProp("Prop/cuke", kPropEntry);
    if (mCukeTargetR)
      MoveAlong(Ref<Transform>(&mCukeTargetR->Trans()), {kPropEntry, kCukeTrayR}, Space::Local, kMoveSeconds);
    if (mCukeTargetL)
      MoveAlong(Ref<Transform>(&mCukeTargetL->Trans()), {kPropEntry, kCukeTrayL}, Space::Local, kMoveSeconds);
    StopAniPlayOperationAni(mData->mCharacterClosedEyes);
  }
  mMakeUpMode = mData->DressUICategoryAllowMakeup(name);
  if (mMakeUpMode) {
    // The step is switched first, since the layer and pattern read below belong to it.
    // OnShowerCollision later uses both to wash off this tool's paint.
    SwitchMakeupStep(mData->GetDressMakeUpIndex(name));
    if (mCurrMakeupStepData) mCurMakeUpLayerId = mCurrMakeupStepData->layerId;
    if (mMakeupKit) {
      mCurPattern = mMakeupKit->CurrentPattern();
      mMakeupKit->SetIsEraseMode(mData->DressUICategoryMakeupEaseMode(name));
    }
  }
  StartFocus(name);
}

// True when no pimple is left unpopped, which includes an empty list.
bool GameSpaSceneManager::isPickerEnd() const {
  for (const bool popped : mData->mIsCanEaserPimple) {
    if (!popped) return false;
  }
  return true;
}

}  // namespace glimmora
