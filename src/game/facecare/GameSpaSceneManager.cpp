/*
 * Sets up, opens and tears down the spa around a temporary copy of the character. InitContent
 * makes the copy, points the dress controller at it and starts createCharacter, which waits for
 * the style items, then builds the paint kits, stamps the blemishes, adds the nozzle and reports
 * the copy ready. Painting goes through one current step: SwitchMakeupStep loads a rule row into
 * mCurrMakeupStepData and aims mMakeupKit at one of the two kits. PlayStart opens the scene to
 * touch through mPlayStatus, PlayEnd closes it, and CleanContent takes the copy and its kits down
 * again.
 */
#include "game/facecare/GameSpaSceneManager.h"

#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/MakeupSalon/ZuliMakeupShowerhead.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/animation/ParticleSystem.h"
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
#include "engine/ui/Facing.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/dress/GameUIDressCategoryFrameSpriteButton.h"
#include "game/facecare/GameFaceCareRules.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "game/shell/UISceneRoot.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

namespace {

constexpr Vec3 kNozzleParking{-0.2f, 0, 0};
constexpr Vec3 kNozzleScale{0.7f, 0.7f, 0.7f};
constexpr Vec2 kBlemishPlace{0.4f, 0.3f};
constexpr char kCopyName[] = "stooge";
constexpr char kHairColorProperty[] = "_Graycolor";
constexpr char kDetailTextureProperty[] = "_DetailTex1";

// These values are used as SpaStep row indexes and are cast straight to SpaStepType, so their
// order must match that enum: kConcealerStep is 3, as is SpaStepType::concealer. Reordering one
// without the other would load the wrong row or type.
enum SpaStep { kMaskStep, kPickerStep, kCottonBudStep, kConcealerStep, kBallPenStep, kCleanserStep };

}  // namespace

GameSpaSceneManager::GameSpaSceneManager() : GameFaceCareSceneManager("lumo_spa_bg") {
  uiRect = GameFaceCareRules::ToolBarStrip(World::Current().ScreenWidth(), World::Current().ScreenHeight());
}

void GameSpaSceneManager::Describe(Fields& fields) {
  GameFaceCareSceneManager::Describe(fields);
  fields.Add("uiCategoryButtonObjectTemplate", uiCategoryButtonObjectTemplate);
  fields.Add("dollTemplate", dollTemplate);
  fields.Add("mWashBrushMask", mWashBrushMask);
  fields.Add("mWashPatternMask", mWashPatternMask);
}

// Life cycle

void GameSpaSceneManager::SetMainController(IZuliSceneManagerController* controller) {
  // The base call comes first because mGameMainController is read right after it. If the scene
  // root has no noozleRoot, mNozzleRootTrans is not set here, and InitNozzle then adds no nozzle
  // as long as it is null.
  GameFaceCareSceneManager::SetMainController(controller);
  if (!mGameMainController) return;
  if (const auto& roots = mGameMainController->sceneRoot; roots && roots->noozleRoot) {
    mNozzleRootTrans = &roots->noozleRoot->Trans();
  }
}

void GameSpaSceneManager::Init() {
  GameFaceCareSceneManager::Init();
  // Lowers the flag that createCharacter raises at its end, so the controller can tell when the
  // copy is complete.
  if (mGameMainController) mGameMainController->SetCopyDressStartPrepared(false);
}

void GameSpaSceneManager::PlayStart() {
  GameFaceCareSceneManager::PlayStart();
  if (mGameMainController) mGameMainController->PlayBgMusic(mData->BgMusicResourceName(GameBgMusicType::Spa), true);
  mCurrDressUICategoryStepIndex = 0;
  // Uses the panel that InitUI gave to the category bar, so InitUI has to run before play starts.
  InitUICategoryStepData(mCategoryBar.UiPanel());
  // Set last: until the status is DressPlay, both AllowSceneTouch and AllowUITouch refuse input,
  // so no touch reaches a bar that is still being filled.
  mPlayStatus = PlayStatus::DressPlay;
}

void GameSpaSceneManager::PlayEnd() {
  // Outside ScenePlay there is nothing to end, and the call leaves the state untouched.
  if (mSceneStatus != SceneStatus::ScenePlay) return;
  mCurrDressUICategoryStepIndex = -1;
  mCurrUICategoryData = nullptr;
  mPlayStatus = PlayStatus::None;
  // Hands the dress controller back from the copy to the original character, which it dressed
  // before InitContent.
  if (mDressController && mCharacterTrans)
    mDressController->SetDressCharacter(mCharacterTrans, mData->CharacterRootBoneName());
  GameFaceCareSceneManager::PlayEnd();
}

void GameSpaSceneManager::InitSceneGestureTypes() {
  GameFaceCareSceneManager::InitSceneGestureTypes();
  // Adds to the gestures that the base class allows; a plain assignment would lose those.
  mValidGestureTypes |=
      ZuliGestureType::Tap | ZuliGestureType::Drag | ZuliGestureType::Pinch | ZuliGestureType::TwoFingerDrag;
}

bool GameSpaSceneManager::AllowSceneTouch() {
  return mPlayStatus == PlayStatus::DressPlay && GameFaceCareSceneManager::AllowSceneTouch();
}

bool GameSpaSceneManager::AllowUITouch() { return mPlayStatus == PlayStatus::DressPlay; }

bool GameSpaSceneManager::ProcessButtonClick(const IGameUIButtonIdentifier& button) {
  if (button.ButtonId() != GameButtonId::Common_Next) return GameFaceCareSceneManager::ProcessButtonClick(button);
  LeaveFor(GameSceneId::Dress);
  return true;
}

bool GameSpaSceneManager::ProcessBackEvent() {
  // The base class gets the back event first. Only if it declines, and the tools are in play, does
  // back lead to the map; in any other status the event is reported as unhandled.
  if (GameFaceCareSceneManager::ProcessBackEvent()) return true;
  if (mPlayStatus != PlayStatus::DressPlay) return false;
  LeaveFor(GameSceneId::Map);
  return true;
}

// The background

// The UI

void GameSpaSceneManager::InitUI() {
  GameFaceCareSceneManager::InitUI();
  if (!mUiRootTrans) return;
  PrepareUIRoot("UI Root (2D) - Spa");
  auto& root = mUiRootTrans->Object();
  if (const auto container = root.GetComponentInChildren<UIRootSpaContainer>(Among::All);
      container && container->dressCategory) {
    mCategoryBar.Init(container->dressCategory->GetComponentInChildren<Panel>(Among::All));
  }
  WireSceneButtons(true);
  if (mGameMainController) {
    std::vector<ZuliGestureType> hints{ZuliGestureType::Drag, ZuliGestureType::Pinch};
    mGameMainController->GesturePromptResetIcons(GameSceneId::Spa, hints);
  }
}

void GameSpaSceneManager::CleanUI() {
  mNeedMatchedUIAtlas = nullptr;
  // The buttons are removed while the bar still knows its panel; the assignment below resets the
  // bar and forgets it.
  if (mCategoryBar.UiPanel()) mCategoryBar.RemoveButtons();
  mCategoryBar = {};
  WireSceneButtons(false);
  GameFaceCareSceneManager::CleanUI();
}

// The copy

void GameSpaSceneManager::InitContent() {
  GameFaceCareSceneManager::InitContent();
  if (!mDressController) return;
  mDressController->UpdateStyleItems(true, true, true);
  mDressController->StopCharacterIdleAnimation(false);
  // The tints are read while the controller still dresses the original. After SetDressCharacter
  // below, the lookup would no longer be about her, and GiveTints would have nothing of hers to
  // pass on.
  SaveTints();
  if (mCharacterTrans) mCharacterTrans->Object().SetActive(false);
  roleTemp = Instantiate(dollTemplate);
  if (!roleTemp) return;
  roleTemp->SetName(kCopyName);
  roleTemp->Trans().SetPosition(kZero);
  roleTemp->Trans().SetRotation(kNoRotation);
  // createCharacter fetches this component later for the clips, so it is added when the template
  // comes without one.
  if (!roleTemp->GetComponent<ZuliRoleIdleAnimationPlayer>()) roleTemp->AddComponent<ZuliRoleIdleAnimationPlayer>();
  mDressController->SetDressCharacter(Ref<Transform>(&roleTemp->Trans()), mData->CharacterRootBoneName());
  mDressController->PrepareBasicDress();
  // The rest of the set-up has to wait for style items, so the copy is not finished when
  // InitContent returns.
  StartRoutine(createCharacter());
}

void GameSpaSceneManager::SaveTints() {
  if (const auto hair = FindCurDressedStyleMeshRenderer("hair")) {
    // Hair keeps its tint in a shader property of its own, while face and body use the material's
    // main colour.
    mHairColor = hair->OwnMaterial()->GetColor(kHairColorProperty);
  }
  if (const auto face = FindCurDressedStyleMeshRenderer("face")) mFaceColor = face->OwnMaterial()->MainColor();
  if (const auto body = FindCurDressedStyleMeshRenderer("body")) mBodyColor = body->OwnMaterial()->MainColor();
}

void GameSpaSceneManager::GiveTints() const {
  // A tint is written only if it was saved and the copy wears that category. An empty optional
  // means that no renderer was found to read from, and the copy then keeps its own colour.
  if (const auto hair = FindCurDressedStyleMeshRenderer("hair"); hair && mHairColor) {
    hair->OwnMaterial()->SetColor(kHairColorProperty, *mHairColor);
  }
  if (const auto face = FindCurDressedStyleMeshRenderer("face"); face && mFaceColor)
    face->OwnMaterial()->SetMainColor(*mFaceColor);
  if (const auto body = FindCurDressedStyleMeshRenderer("body"); body && mBodyColor)
    body->OwnMaterial()->SetMainColor(*mBodyColor);
}

// Returns the first dressed renderer whose item category matches, ignoring case, so "Hair" finds
// "hair". Null comes back for an empty name, without a dress controller, or when nothing matches,
// so callers must check it.
Ref<SkinnedMeshRenderer> GameSpaSceneManager::FindCurDressedStyleMeshRenderer(const std::string& categoryName) const {
  if (categoryName.empty() || !mDressController) return nullptr;
  for (const auto& [name, renderer] : mDressController->DressedSytleItemLinkedRenderers()) {
    if (!renderer) continue;
    const auto* item = mDressController->GetDressStyleCategoryItemData(Ref<SceneObject>(&renderer->Object()));
    if (item && EqualsIgnoringCase(item->StyleItemInfo().category, categoryName)) return renderer;
  }
  return nullptr;
}

Routine GameSpaSceneManager::createCharacter() {
  while (!mDressController->AllWillAddedStyleItemsIsReady()) co_await NextFrame();
  // Frames may have passed in the loop, and CleanContent clears roleTemp, so it is checked again.
  // Nothing is awaited after this point: the remaining set-up runs in one go.
  if (!roleTemp) co_return;
  mStoogeTrans = Ref<Transform>(&roleTemp->Trans());
  // Parenting comes before the root is placed and scaled further down, so the copy moves and
  // scales along with it.
  if (mCharacterRootTrans) mStoogeTrans->SetParent(mCharacterRootTrans, Keep::WorldPlace);
  roleTemp->SetTag("Player");
  mDressController->StopCharacterIdleAnimation(false);
  roleTemp->SetActive(true);
  mDressController->UpdateStyleItems(true, true, true);
  mCharacterAnimationPlayer = roleTemp->GetComponent<ZuliRoleIdleAnimationPlayer>();
  mClips.SetCharacter(mStoogeTrans, mCharacterAnimationPlayer);
  mFocus.SetTargets(mCharacterRootTrans, mStoogeTrans);

  makeupTarget = FirstWithMorphs(*roleTemp);
  if (makeupTarget) {
    mTargetCollider = makeupTarget->AddComponent<MeshCollider>();
    if (const auto skinned = makeupTarget->GetComponent<SkinnedMeshRenderer>()) {
      // The collider takes the renderer's own mesh, so that a ray at the copy meets the same
      // surface that the kits paint.
      mTargetCollider->mesh = skinned->SharedMesh();
    }
    mMainMakeupKit = std::make_unique<PaintKit>(makeupTarget);
    // Both kits paint on the same object. This one works on the detail texture property, the main
    // kit on the default one, and each step's row says which of them it uses.
    mDetailTexMakeupKit = std::make_unique<PaintKit>(makeupTarget, kDetailTextureProperty);
  }
  // Has to exist before PaintBlemishes: without it initSpaStepData returns early, mMakeupKit stays
  // null and no blemish is painted.
  mCurrMakeupStepData = std::make_unique<MakeupStepData>();
  mData->mIsCanEaserPimple.fill(false);
  PaintBlemishes();
  InitNozzle();
  if (mCharacterAnimationPlayer) {
    mCharacterAnimationPlayer->UpdateAnimationDatas(mData->CharacterMakeupPoseAnimPlayerData(), true, true);
  }
  mCukeL = FindWithTag("Cuke_L");
  mCukeR = FindWithTag("Cuke_R");
  mWashBrush = std::make_shared<ZuliMakeupBrush>(mWashBrushMask);
  mWashWaterDropPattern =
      std::make_shared<ZuliMakeupPattern>(mWashPatternMask, ZuliMakeupPattern::FillMode::CanvasArea);
  if (mCharacterRootTrans) {
    mCharacterRootTrans->SetPosition(kCharacterRootPlace);
    mCharacterRootTrans->SetLocalScale(kCharacterRootScale);
  }
  if (mGameMainController) mGameMainController->SetCopyDressStartPrepared(true);
  // Comes after the style items are updated on the copy, since the tints go onto the renderers
  // that it wears by then.
  GiveTints();
}

// Two pimple layers, then the eye bags and the freckles, each one wide stamp.
void GameSpaSceneManager::PaintBlemishes() {
  for (const int step : {kCottonBudStep, kPickerStep}) {
    // Each pimple place is stamped once per step, so ten places give twenty stamps. PaintEnd
    // closes each stamp, which keeps neighbouring places from being joined into one stroke.
    SwitchMakeupStep(step);
    if (!mMakeupKit) return;
    for (const auto& [u, v] : mData->mRandPimplePos) {
      mMakeupKit->Paint({u, v});
      mMakeupKit->PaintEnd();
    }
  }
  const auto width = static_cast<float>(World::Current().ScreenWidth());
  for (const int step : {kBallPenStep, kConcealerStep}) {
    SwitchMakeupStep(step);
    if (!mMakeupKit || !mMakeupKit->CurrentBrush()) return;
    // Must follow SwitchMakeupStep, which makes a new brush and sizes it by the rules; a size set
    // earlier would be lost with the old brush. On a screen 1080 wide the brush becomes 1080.
    mMakeupKit->CurrentBrush()->SetSize(width);
    mMakeupKit->Paint(kBlemishPlace);
    mMakeupKit->PaintEnd();
  }
}

void GameSpaSceneManager::InitNozzle() {
  if (!mNozzleRootTrans) return;
  mNozzleRes = ZuliGlobalDefs::AddChild(Ref<SceneObject>(&mNozzleRootTrans->Object()),
                                        Resources().Load<Template>("Prop/nozzle"));
  if (!mNozzleRes) return;
  mNozzleRes->Trans().SetLocalPosition(kNozzleParking);
  mNozzleRes->Trans().SetLocalScale(kNozzleScale);
  mNozzleParticle = mNozzleRes->GetComponentInChildren<ParticleSystem>();
  if (const auto look = mNozzleRes->GetComponentInChildren<LookAtTarget>()) {
    for (const auto& child : mNozzleRootTrans->Children()) {
      // The loop does not stop at a match, so with several children of this name the last one
      // becomes the target.
      if (child->Object().Name() == "NozzlePoint") look->target = child;
    }
  }
  showerhead = mNozzleRes->GetComponentInChildren<ZuliMakeupShowerhead>();
}

void GameSpaSceneManager::CleanContent() {
  SetShowerBound(false);
  mWashBrush = nullptr;
  mWashWaterDropPattern = nullptr;
  mWashBrushMask = nullptr;
  mWashPatternMask = nullptr;
  // Props, nozzle and copy are destroyed before the assets are unloaded, so that they no longer
  // hold textures when UnloadUnused runs.
  if (mPropRootTrans) RemoveProps();
  if (mNozzleRes) DestroyNow(mNozzleRes);
  mNozzleRes = nullptr;
  mCurrItemDataName.clear();
  if (mDressController) mDressController->StopCharacterIdleAnimation(true);
  if (mCharacterRootTrans) {
    // Undoes the place and scale that createCharacter gave the root, which is not destroyed with
    // the copy.
    mCharacterRootTrans->SetPosition(kZero);
    mCharacterRootTrans->SetLocalScale(kOne);
    mCharacterRootTrans->Object().SetActive(false);
  }
  if (roleTemp) {
    // The controller lets go of the copy while its transform still exists; after DestroyNow there
    // would be nothing left to clean.
    if (mDressController) mDressController->CleanDressCharacter(Ref<Transform>(&roleTemp->Trans()));
    roleTemp->Trans().SetParent(nullptr, Keep::WorldPlace);
    DestroyNow(roleTemp);
  }
  roleTemp = nullptr;
  mStoogeTrans = nullptr;
  // This raw pointer refers to one of the two kits below, which own the memory, so it is cleared
  // before they are freed.
  mMakeupKit = nullptr;
  mMainMakeupKit.reset();
  mDetailTexMakeupKit.reset();
  makeupTarget = nullptr;
  mTargetCollider = nullptr;
  CleanAssets();
  Resources().UnloadUnused();
  GameFaceCareSceneManager::CleanContent();
}

// Steps

void GameSpaSceneManager::initSpaStepData(int pStepIndex) {
  const auto row = GameFaceCareRules::SpaStep(pStepIndex);
  // Without a row for the index, the step data and mMakeupKit stay as the previous step left them.
  if (!row || !mCurrMakeupStepData) return;
  auto& step = *mCurrMakeupStepData;
  step.stepType = static_cast<SpaStepType>(pStepIndex);
  step.layerId = row->layerId;
  step.brushMask = Resources().Load<Texture>(row->brushMask);
  // One row texture serves two roles: the brush mask also erases, and the canvas mask is also the
  // pattern.
  step.eraseMask = Resources().Load<Texture>(row->brushMask);
  step.canvasMask = Resources().Load<Texture>(row->canvasMask);
  step.patternMask = Resources().Load<Texture>(row->canvasMask);
  step.patternFillMode = row->fillMode;
  // Null if createCharacter found no object to paint on, as no kits were built then;
  // SwitchMakeupStep and PaintBlemishes stop on that.
  mMakeupKit = row->onDetailTexture ? mDetailTexMakeupKit.get() : mMainMakeupKit.get();
}

void GameSpaSceneManager::SwitchMakeupStep(int pStepIndex) {
  if (pStepIndex < 0) return;
  initSpaStepData(pStepIndex);
  mCurrMakeupStepIndex = pStepIndex;
  // The row is looked up again because an index without one leaves the old step's data and kit in
  // place, and these would otherwise be applied anew.
  if (!mMakeupKit || !mCurrMakeupStepData || !GameFaceCareRules::SpaStep(pStepIndex)) return;
  const auto& step = *mCurrMakeupStepData;
  mMakeupKit->SetCurrentCanvasLayer(step.layerId);
  auto brush = std::make_shared<ZuliMakeupBrush>(step.brushMask);
  brush->SetSize(GameFaceCareRules::SpaBrushSize(pStepIndex, brush->MaskWidth()));
  mMakeupKit->SetCurrentBrush(std::move(brush));
  mMakeupKit->SetCurrentPaintMask(std::make_shared<ZuliMakeupMask>(step.canvasMask));
  mMakeupKit->SetCurrentPattern(std::make_shared<ZuliMakeupPattern>(step.patternMask, step.patternFillMode));
}

void GameSpaSceneManager::CleanAssets() {
  // An index of -1 means that no step was loaded, so there are no textures to release. The step
  // data object itself stays, with empty textures, and the next SwitchMakeupStep can fill it
  // again.
  if (mCurrMakeupStepIndex != -1 && mCurrMakeupStepData) {
    auto& step = *mCurrMakeupStepData;
    for (auto* texture : {&step.brushMask, &step.eraseMask, &step.canvasMask, &step.patternMask}) {
      if (*texture) Resources().Unload(texture->get());
      texture->reset();
    }
  }
  mCurrMakeupStepIndex = -1;
  Resources().UnloadUnused();
}

// The close-up and the clips

void GameSpaSceneManager::StartFocus(const std::string& toolName) {
  const auto* entry = mDressAssetManager ? mDressAssetManager->GetDressCategoryInfo(toolName) : nullptr;
  // A tool without an entry in the asset manager causes no camera or character move.
  if (!entry) return;
  StartRoutine(mFocus.FocusSceneContent(entry->focusPos, Vec3{entry->focusScale}, entry->focusAngle, -1));
}

void GameSpaSceneManager::StopAniPlayOperationAni(const ZuliRoleIdleAnim& clip) const {
  if (clip) mClips.StopAniPlayOperationAni(clip->AnimName());
}

void GameSpaSceneManager::StopPalyOperationAnimation(const ZuliRoleIdleAnim& clip) {
  if (!clip) return;
  // Runs as a routine, unlike StopAniPlayOperationAni, which acts at once through mClips. Both
  // ignore a null clip.
  auto routine =
      GameCharacterClips::StopPalyOperationAnimation(mClips.CharacterAnimation(), mClips.Player(), clip->AnimName());
  StartRoutine(std::move(routine));
}

void GameSpaSceneManager::PalyOperationAnimation(const ZuliRoleIdleAnim& clip) {
  if (!clip) return;
  const auto& steam = mData->mCharacterCloseEyeAfterSteam;
  auto routine = GameCharacterClips::PalyOperationAnimation(mClips.CharacterAnimation(), mClips.Player(),
                                                            clip->AnimName(), steam ? steam->AnimName() : "");
  StartRoutine(std::move(routine));
}

}  // namespace glimmora
