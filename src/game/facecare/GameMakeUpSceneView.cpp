// The view side of the make-up scene: her face and its kit, the background and its edges, the close-ups, the
// tool that paints under its tip, and the drags that turn her or make her nod.
#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Tween.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MorphChannels.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/TextureWidget.h"
#include "game/facecare/GameMakeUpSceneManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

namespace {

// A local offset from the tool's parent, unlike the world positions used while the tool is
// dragged; the end of a painting drag glides it back here.
constexpr Vec3 kPropRest{-0.06f, -0.018f, 0};
constexpr float kMoveSeconds = 0.5f;
constexpr float kFadedEyelashAlpha = 0.3f;

}  // namespace

// Her face, painted on a fresh copy of the face she came with at the first visit.
void GameMakeUpSceneManager::InitContent() {
  // Without a dress controller the method stops here, so the face, collider, kit and step data are
  // not set up; PaintUnderTip then does nothing, because it needs the kit.
  GameFaceCareSceneManager::InitContent();
  if (!mDressController) return;
  mDressController->UpdateStyleItems(true, true, true);
  mDressController->StopCharacterIdleAnimation(false);
  FitWornEyes();
  if (mCharacterAnimationPlayer) makeupTarget = FirstWithMorphs(mCharacterAnimationPlayer->Object());
  const auto skinned = makeupTarget ? makeupTarget->GetComponent<SkinnedMeshRenderer>() : nullptr;
  if (skinned) {
    const auto& material = skinned->OwnMaterial();
    // The stored texture is filled once and then put back on later visits. This happens before the
    // kit is built on the face, so that painting starts from the bare skin and not from the last
    // visit's paint.
    if (!mData->mMakeupTexture) {
      mData->mMakeupTexture = material->MainTexture();
    } else {
      material->SetMainTexture(mData->mMakeupTexture);
    }
    // The collider uses the same mesh as the skin, so the texture coordinate of a ray hit fits the
    // face texture and can go straight to the kit.
    mMeshCollider = makeupTarget->AddComponent<MeshCollider>();
    mMeshCollider->mesh = skinned->SharedMesh();
    mMakeupKit = std::make_unique<PaintKit>(makeupTarget);
  }
  if (mCharacterAnimationPlayer) {
    mCharacterAnimationPlayer->UpdateAnimationDatas(mData->CharacterMakeupPoseAnimPlayerData(), true, true);
  }
  mCurrMakeupStepData = std::make_unique<MakeupStepData>();
  // Finds the worn hat and glasses by category, ignoring case. The first match of each is kept, so
  // that CleanContent can show again the same objects that are hidden below.
  for (const auto& [name, renderer] : mDressController->DressedSytleItemLinkedRenderers()) {
    const auto* item = renderer ? mDressController->CurrStyleItemData(name) : nullptr;
    if (!item) continue;
    const std::string& category = item->StyleItemInfo().category;
    if (!mHatSkinRenderer && EqualsIgnoringCase(category, "hat")) mHatSkinRenderer = &renderer->Object();
    if (!mGlassesSkinRenderer && EqualsIgnoringCase(category, "glasses")) mGlassesSkinRenderer = &renderer->Object();
  }
  if (mHatSkinRenderer) mHatSkinRenderer->SetActive(false);
  if (mGlassesSkinRenderer) mGlassesSkinRenderer->SetActive(false);
  // The root is moved and scaled for this scene; CleanContent sets it back to zero and one.
  if (mCharacterRootTrans) {
    mCharacterRootTrans->SetPosition(kCharacterRootPlace);
    mCharacterRootTrans->SetLocalScale(kCharacterRootScale);
  }
}

void GameMakeUpSceneManager::CleanContent() {
  DestroyHint(mCurrItemDataName);
  // A drag that the switch cut short leaves the lashes as they were before it.
  SetEyelashAlpha(1);
  if (mHatSkinRenderer) mHatSkinRenderer->SetActive(true);
  if (mGlassesSkinRenderer) mGlassesSkinRenderer->SetActive(true);
  if (mDressController) mDressController->StopCharacterIdleAnimation(true);
  if (mCharacterTrans) mCharacterTrans->Object().SetActive(false);
  if (mCharacterRootTrans) {
    mCharacterRootTrans->SetPosition(kZero);
    mCharacterRootTrans->SetLocalScale(kOne);
    mCharacterRootTrans->Object().SetActive(false);
  }
  mMakeupKit.reset();
  CleanStepTextures();
  // The mesh belongs to her face renderer too, so it is detached from the collider before the
  // collider is destroyed.
  if (mMeshCollider) {
    mMeshCollider->mesh = nullptr;
    DestroyNow(mMeshCollider);
  }
  mMeshCollider = nullptr;
  makeupTarget = nullptr;
  uiIconClearItemObjectTemplate = nullptr;
  for (auto* chosen : {&uiIconEyeshadowTemplate, &uiIconEyelineTemplate, &uiIconEyelashTemplate,
                       &uiIconEyebrowsTemplate, &uiIconLipstickTemplate, &uiIconLipGlossTemplate, &uiIconPupilTemplate,
                       &uiIconRougeTemplate, &uiIconFacepaintingTemplate}) {
    chosen->reset();
  }
  RemoveProps();
  ReleasePaintItem();
  // The base cleans up last, the reverse of InitContent, where it goes first.
  GameFaceCareSceneManager::CleanContent();
}

// Close-ups

void GameMakeUpSceneManager::StartFocus(Vec3 position, Vec3 scale, float angle) {
  // The glide runs as a routine over several frames; a drag that turns her or makes her nod halts
  // it through mFocus.
  StartRoutine(mFocus.FocusSceneContent(position, scale, angle, -1));
}

void GameMakeUpSceneManager::FocusOnCategory(const std::string& category) {
  // A UI category can group several dress categories, and the first one's focus place, scale and
  // angle serve for the whole group. An unknown or empty group leaves the view where it is.
  auto* ui = mDressAssetManager->DressUICategoryData(category);
  if (!ui || ui->Categories.empty()) return;
  if (const auto* entry = mDressAssetManager->GetDressCategoryInfo(ui->Categories.front())) {
    StartFocus(entry->focusPos, Vec3{entry->focusScale}, entry->focusAngle);
  }
}

// Glides back to the place and scale that InitContent set at once, with no turn.
void GameMakeUpSceneManager::ResetCharacterPosition() {
  StartFocus({kCharacterRootPlace.x, kCharacterRootPlace.y, kCharacterRootPlace.z}, kCharacterRootScale, 0);
}

// The lashes

void GameMakeUpSceneManager::SetEyelashAlpha(float alpha) const {
  if (!mDressController) return;
  // The worn lash item is looked up on each call, so nothing needs updating when the lashes
  // change. Just the alpha of the colour is replaced, the first match ends the search, and without
  // lashes nothing happens.
  const std::string lashes = mData->GetCategoryName(GameDressSubCategory::eyelash);
  for (const auto& [name, renderer] : mDressController->DressedSytleItemLinkedRenderers()) {
    const auto* item = renderer ? mDressController->CurrStyleItemData(name) : nullptr;
    if (!item || !EqualsIgnoringCase(item->StyleItemInfo().category, lashes)) continue;
    const auto& material = renderer->OwnMaterial();
    Color color = material->MainColor();
    color.a = alpha;
    material->SetMainColor(color);
    return;
  }
}

// Clips

void GameMakeUpSceneManager::StopPalyOperationAnimation(const ZuliRoleIdleAnim& clip) {
  if (!clip) return;
  LogWarning("StopPalyOperationAnimation");
  auto routine =
      GameCharacterClips::StopPalyOperationAnimation(mClips.CharacterAnimation(), mClips.Player(), clip->AnimName());
  StartRoutine(std::move(routine));
}

void GameMakeUpSceneManager::SuspendIdling() const {
  if (const auto& player = mClips.Player()) {
    player->StopAnimation();
    player->SetEnabled(false);
  }
}

// The nod's way back, after which she idles on.
void GameMakeUpSceneManager::PlayNodBack(const ZuliRoleIdleAnim& clip) {
  if (!clip) return;
  auto routine =
      GameCharacterClips::PalyOperationAnimation(mClips.CharacterAnimation(), mClips.Player(), clip->AnimName(), "");
  StartRoutine(std::move(routine));
}

// Painting

// One ray through the tip; its hit on her face paints there. Hits on anything else leave the stroke open.
void GameMakeUpSceneManager::PaintUnderTip() {
  const auto camera = Camera::Main();
  if (!resPoint || !camera || !mMainCamera || !mMakeupKit) return;
  // The tip goes to screen coordinates through one camera and back into a ray through the other,
  // so the paint lands where the tip is seen, whatever its depth.
  const Vec3 tip = mMainCamera->WorldToScreen(resPoint->Trans().Position());
  const auto hits = RaycastAll(camera->ScreenRay({tip.x, tip.y}));
  // With nothing under the tip the stroke ends, but the drag goes on: mIsMakeuping stays true, and
  // the next update over her face paints again.
  if (hits.empty()) {
    mMakeupKit->PaintEnd();
    return;
  }
  // All hits are searched, not just the nearest, because the tool or another collider may lie in
  // front of her face.
  for (const auto& hit : hits) {
    if (hit.collider && hit.collider == mMeshCollider) {
      mMakeupKit->Paint(hit.textureCoord);
      return;
    }
  }
}

bool GameMakeUpSceneManager::ProcessSceneDragAfterBase(const DragGesture& gesture) {
  if (GameFaceCareSceneManager::ProcessSceneDragAfterBase(gesture)) return true;
  const bool eyes = mCurrItemDataName == "eyeline" || mCurrItemDataName == "eyeshadow";
  switch (gesture.phase) {
    case GesturePhase::Started: {
      // Rouge ends its hint and sets idling like the eye categories, but does not fade the lashes.
      // This happens wherever the drag starts, even off the tool.
      if (eyes || mCurrItemDataName == "rouge") {
        mClips.SetIdling(true);
        DestroyHint(mCurrItemDataName);
      }
      if (eyes) {
        SetEyelashAlpha(kFadedEyelashAlpha);
        mEyelashFaded = true;
      }
      // Painting needs the finger on the tool itself; a drag that starts anywhere else turns her
      // or makes her nod.
      if (resTarget && mMainCamera && mMakeUpMode && IsPaintCategory(mCurrItemDataName) &&
          HitsObject(resTarget, gesture.position)) {
        mIsMakeuping = true;
        // The glide to rest from the last release may still be running and would pull the tool
        // away from the finger.
        StopTweens(Ref<Transform>(&resTarget->Trans()));
        const Vec3 place = resTarget->Trans().Position();
        const Vec3 finger = ZuliGlobalDefs::GetWorldPos(*mMainCamera, gesture.position, place.z);
        // The offset keeps the tool where it was gripped. With the tool at x 0.10 and the finger
        // at 0.13 it is 0.03, so a finger at 0.20 puts the tool at 0.17.
        mResTargetOffestX = finger.x - place.x;
        mResTargetOffestY = finger.y - place.y;
        resTarget->Trans().SetPosition({finger.x - mResTargetOffestX, finger.y - mResTargetOffestY, place.z});
        PaintUnderTip();
        return true;
      }
      // A close-up still gliding would work against the turn.
      mFocus.Stop();
      mDrag.Began(gesture.deltaMove);
      return true;
    }
    case GesturePhase::Updated:
      if (mIsMakeuping) {
        if (resTarget && mMainCamera) {
          // The finger is projected at the tool's own depth, which is written back unchanged, so
          // the tool slides in a plane.
          const float depth = resTarget->Trans().Position().z;
          const Vec3 finger = ZuliGlobalDefs::GetWorldPos(*mMainCamera, gesture.position, depth);
          resTarget->Trans().SetPosition({finger.x - mResTargetOffestX, finger.y - mResTargetOffestY, depth});
        }
        PaintUnderTip();
        return true;
      }
      NodOrTurn(gesture);
      return true;
    case GesturePhase::Ended:
      // Done before the branches below, since the lashes fade for painting and turning drags
      // alike.
      if (mEyelashFaded) {
        SetEyelashAlpha(1);
        mEyelashFaded = false;
      }
      if (mIsMakeuping) {
        if (mMakeupKit) mMakeupKit->PaintEnd();
        mIsMakeuping = false;
        if (resTarget) MoveTo(Ref<Transform>(&resTarget->Trans()), kPropRest, Space::Local, kMoveSeconds);
        return true;
      }
      // A nod needs its way back, a turn does not. A vertical move of exactly 0 counts as looking
      // up.
      if (!mDrag.IsDragRotating()) {
        PlayNodBack(mDrag.DeltaMoveY() >= 0 ? mData->mCharacterReLookUp : mData->mCharacterReBow);
      }
      // Painting drags have returned above, so they do not count as use of the drag prompt.
      if (mGameMainController)
        mGameMainController->GesturePromptGestureUsed(GameSceneId::MakeUp, ZuliGestureType::Drag);
      return true;
    default:
      return true;
  }
}

// The nod suspends the idle player, so that its clip shows; the way back resumes it.
void GameMakeUpSceneManager::NodOrTurn(const DragGesture& gesture) {
  if (!mCharacterTrans) return;
  // The helper gets her transform and the sideways move; None means there is no nod clip to start,
  // and idling is left alone.
  const auto nod = mDrag.Updated(*mCharacterTrans, gesture.deltaMove.x);
  if (nod == GameTurnOrNodDrag::Nod::None) return;
  SuspendIdling();
  const auto& clip = nod == GameTurnOrNodDrag::Nod::LookUp ? mData->mCharacterLookUp : mData->mCharacterBow;
  if (const auto animation = mClips.CharacterAnimation(); animation && clip) animation->Play(clip->AnimName());
}

bool GameMakeUpSceneManager::ProcessSceneTapAfterBase(const TapGesture& gesture) {
  if (GameFaceCareSceneManager::ProcessSceneTapAfterBase(gesture)) return true;
  // A tap beside both the tool and her face puts the tool away and returns to the full view.
  if (resTarget && IsPaintCategory(mCurrItemDataName) && !HitsObject(resTarget, gesture.position) &&
      !HitsObject(makeupTarget, gesture.position)) {
    // The item stays the current one, and keeps its texture, until another choice or the next panel.
    DeselectPaintItem();
    RemoveProps();
    ResetCharacterPosition();
  }
  if (!mMakeUpMode) return true;
  const auto camera = Camera::Main();
  const auto hit = camera ? Raycast(camera->ScreenRay(gesture.position)) : std::nullopt;
  // Here the nearest hit counts, unlike in PaintUnderTip. If it is not the kit's face, false tells
  // the caller that the tap was not used.
  if (!hit || !hit->collider || !mMakeupKit || &hit->collider->Object() != mMakeupKit->Target().Get()) return false;
  // The tool jumps to the tapped point with no grip offset, and the tap itself paints nothing.
  if (resTarget && mMainCamera) {
    const float depth = resTarget->Trans().Position().z;
    resTarget->Trans().SetPosition(ZuliGlobalDefs::GetWorldPos(*mMainCamera, gesture.position, depth));
  }
  return true;
}

}  // namespace glimmora
