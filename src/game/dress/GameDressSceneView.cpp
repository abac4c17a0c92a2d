// The view side of the dress-up scene: the background and its edges, the heroine's place and turn, the close-ups,
// and the gestures.
#include <algorithm>

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Facing.h"
#include "engine/ui/TextureWidget.h"
#include "game/dress/GameDressColorController.h"
#include "game/dress/GameDressSceneManager.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

namespace {

// Place of the character root while this scene is open; CleanContent puts it back to zero.
constexpr Vec3 kCharacterRootPlace{0, -0.06f, 0};
// Forward tilt at world scale 1. It is divided by the scale, so at scale 2 she leans 5 degrees.
constexpr float kForwardTiltDegrees = 10;
constexpr float kLargestZoom = 6;

}  // namespace

void GameDressSceneManager::InitBackgroundDistance() {
  GameSceneManagerBase::InitBackgroundDistance();
  // Adjusts the distance the base has just worked out, so the base call must come first.
  mBackgroundDistance /= GameBackdropEdges::kDistanceShare;
}

void GameDressSceneManager::InitBackground() {
  GameSceneManagerBase::InitBackground();
  mBackgroundEdges.Show(GenerateBackgroundUiTexture(GameBackdropEdges::kScale, 0, nullptr, backgroundResourceName),
                        mMainCamera);
}

void GameDressSceneManager::CleanBackground() {
  // The edges are taken down before the base clears the background they belong to.
  mBackgroundEdges.Clean();
  GameSceneManagerBase::CleanBackground();
}

void GameDressSceneManager::InitContent() {
  GameSceneManagerBase::InitContent();
  if (mCharacterRootTrans) mCharacterRootTrans->Object().SetActive(true);
  if (mCharacterTrans) mCharacterTrans->Object().SetActive(true);
  if (mDressController) {
    // The heroine is already active at this point, and her current outfit is put on before the
    // first frame of play.
    mDressController->UpdateStyleItems(true, true, true);
    mDressController->StopCharacterIdleAnimation(false);
  }
  if (!mCharacterRootTrans) return;
  mCharacterRootTrans->SetLocalPosition(kCharacterRootPlace);
  mCharacterAutoYaw = mCharacterRootTrans->Object().GetComponent<AutoYaw>();
  // AutoYaw would turn the root as well and fight with MakeCharacterFaceToCamera, which sets its
  // rotation in full. CleanContent enables it again.
  if (mCharacterAutoYaw) mCharacterAutoYaw->SetEnabled(false);
  MakeCharacterFaceToCamera();
}

// Undoes InitContent: the character root comes from the main controller and is not created here,
// so its place, its active state and AutoYaw must not keep this scene's settings.
void GameDressSceneManager::CleanContent() {
  if (mDressController) mDressController->StopCharacterIdleAnimation(true);
  if (mCharacterTrans) mCharacterTrans->Object().SetActive(false);
  if (mCharacterRootTrans) {
    mCharacterRootTrans->Object().SetActive(false);
    mCharacterRootTrans->SetLocalPosition(kZero);
  }
  if (mCharacterAutoYaw) mCharacterAutoYaw->SetEnabled(true);
  GameSceneManagerBase::CleanContent();
}

// Turns her toward the camera by her place across the view, and tilts her forward less as the view zooms in.
void GameDressSceneManager::MakeCharacterFaceToCamera() {
  if (!mCharacterRootTrans || !mCharacterAutoYaw) return;
  const auto camera = mCharacterAutoYaw->ViewCamera();
  if (!camera) return;
  const float across = camera->WorldToViewport(mCharacterRootTrans->Position()).x;
  const float scale = mCharacterRootTrans->WorldScale().x;
  // At viewport x 0.5 the yaw is 0; at 0.75 it is (2 * 0.75 - 1) = half of yawAmount, and at 0.25
  // the same the other way. A root scale of 2.5 brings the tilt down to 4 degrees.
  mCharacterRootTrans->SetLocalEuler({kForwardTiltDegrees / scale, (2 * across - 1) * mCharacterAutoYaw->yawAmount, 0});
}

void GameDressSceneManager::FitToBackgroundEdges() {
  if (mContentRootTrans) mBackgroundEdges.Fit(*mContentRootTrans);
}

void GameDressSceneManager::StartFocus(Vec3 position, Vec3 scale, float angle) {
  StartRoutine(mFocus.FocusSceneContent(position, scale, angle, -1));
}

void GameDressSceneManager::AutoFocusSceneContent() {
  // Also covers a null category, for which the cast gives null. Other kinds of category leave the
  // view where it is.
  if (!dynamic_cast<ZuliCommon::DressOrganization::ZuliUIDressStyleCategoryData*>(mCurrUICategoryData)) return;
  if (mCurrUICategoryData->Categories.empty()) return;
  // The first entry of Categories alone decides the close-up, even when the UI category covers
  // several.
  const auto* entry = mDressAssetManager->GetDressCategoryInfo(mCurrUICategoryData->Categories.front());
  if (!entry) return;
  StartFocus(entry->focusPos, Vec3{entry->focusScale}, entry->focusAngle);
}

// Only recolourable worn garments can be picked: they get colliders of their meshes as they are posed now, for this
// one tap.
Ref<SceneObject> GameDressSceneManager::PickWornGarment(Vec2 screenPosition) {
  if (!mMainCamera || !mContentRootTrans) return nullptr;
  const Vec3 scale = mContentRootTrans->LocalScale();
  // The meshes are baked with the content at scale 1, and the zoom is put back before the pick,
  // because the screen position refers to the zoomed view.
  mContentRootTrans->SetLocalScale(kOne);
  std::vector<Ref<MeshCollider>> added;
  for (const auto& [name, renderer] : mDressController->DressedSytleItemLinkedRenderers()) {
    const auto* item = mDressController->CurrStyleItemData(name);
    if (!item || !renderer || !mData->GetDressSupportChangeColor(item->StyleItemInfo().category)) continue;
    // A collider that was there before gets the new mesh and stays; those added here are listed
    // and destroyed after the pick.
    auto collider = renderer->GetComponent<MeshCollider>();
    if (!collider) {
      collider = renderer->Object().AddComponent<MeshCollider>();
      added.push_back(collider);
    }
    auto baked = std::make_shared<Mesh>();
    renderer->BakeMesh(*baked);
    collider->mesh = std::move(baked);
  }
  mContentRootTrans->SetLocalScale(scale);

  const auto capsule = mCharacterRootTrans ? mCharacterRootTrans->GetComponent<CapsuleCollider>() : nullptr;
  const bool capsuleWasOn = capsule && capsule->Enabled();
  // The heroine's capsule encloses the garments and would catch the tap before them, so it is off
  // during the pick and then returns to its earlier state.
  if (capsule) capsule->SetEnabled(false);
  auto hit = ZuliGlobalDefs::PickObject(*mMainCamera, screenPosition);
  if (capsule) capsule->SetEnabled(capsuleWasOn);
  for (const auto& collider : added) DestroyNow(collider);
  return hit;
}

// Sorts a tap into background, worn garment or neither, and reports it as handled in each case.
// The background brings the view back to its start, and a garment opens its own category.
bool GameDressSceneManager::ProcessSceneTapAfterBase(const TapGesture& gesture) {
  GameSceneManagerBase::ProcessSceneTapAfterBase(gesture);
  const auto hit = PickWornGarment(gesture.position);
  if (!hit) return true;
  LogInfo("Tapped Object : {}", hit->Name());
  const auto backgroundRoot = mMainController ? mMainController->SceneBackgroundRootTrans() : nullptr;
  if (backgroundRoot && &backgroundRoot->Object() == hit.Get()) {
    StartFocus(kZero, kOne, 0);
    return true;
  }
  auto* item = mDressController->GetDressStyleCategoryItemData(hit);
  if (!item) {
    LogWarning("Get Tap Object CategoryItemData failed.");
    return true;
  }
  // The slider already belongs to this item, so its category is open and there is nothing to
  // switch.
  if (item == mDressColorController->ItemData()) return true;
  // Hidden at once, since the slider still edits the earlier item; it returns with the new one
  // when the icons have been prepared.
  DisableDressColorSlider();
  SelectDressIconCategoryItemIcon(item);
  mDressController->ShowTappedDressEffect(item);
  return true;
}

void GameDressSceneManager::RecordHitPoint(Vec2 screenPosition) {
  if (!mMainCamera || !mContentRootTrans) return;
  const Vec3 root = mContentRootTrans->Position();
  mHitPointPos = ZuliGlobalDefs::GetWorldPos(*mMainCamera, screenPosition, root.z);
  // Taking x from the root makes the offset's x zero, so panning and zooming do not shift the
  // content sideways. With the root at (1, 0, 5) and a touch at (3, 2, 5), the point is (1, 2, 5)
  // and the offset (0, 2, 0).
  mHitPointPos.x = root.x;
  mHitPointOffset = mHitPointPos - root;
}

void GameDressSceneManager::Pan(Vec2 screenPosition) {
  if (!mMainCamera || !mContentRootTrans) return;
  // The new root position is the finger's world point less the recorded offset, so the grabbed
  // spot stays under the finger. With an offset of 2 in y, a finger at y 2.5 puts the root at 0.5.
  const Vec3 point = ZuliGlobalDefs::GetWorldPos(*mMainCamera, screenPosition, mHitPointPos.z) - mHitPointOffset;
  mContentRootTrans->SetPosition({mContentRootTrans->Position().x, point.y, point.z});
  FitToBackgroundEdges();
}

bool GameDressSceneManager::ProcessSceneDragAfterBase(const DragGesture& gesture) {
  GameSceneManagerBase::ProcessSceneDragAfterBase(gesture);
  switch (gesture.phase) {
    case GesturePhase::Started:
      // A running close-up would go on moving the content against the finger.
      mFocus.Stop();
      mDrag.Began(gesture.deltaMove);
      // Whether the drag turns or pans is settled by its first movement. A pan needs the grabbed
      // point recorded before the first update.
      if (!mDrag.IsDragRotating()) RecordHitPoint(gesture.position);
      break;
    case GesturePhase::Updated:
      if (!mDrag.IsDragRotating()) {
        Pan(gesture.position);
      } else if (mCharacterTrans) {
        // The turn goes to mCharacterTrans because MakeCharacterFaceToCamera rewrites the rotation
        // of mCharacterRootTrans on each update in DressPlay.
        GameTurnOrNodDrag::Turn(*mCharacterTrans, gesture.deltaMove.x);
      }
      break;
    case GesturePhase::Ended:
      if (mGameMainController) mGameMainController->GesturePromptGestureUsed(GameSceneId::Dress, ZuliGestureType::Drag);
      break;
    default:
      break;
  }
  return true;
}

void GameDressSceneManager::Zoom(float fingerDistanceChange) {
  if (!mContentRootTrans) return;
  const float old = mContentRootTrans->LocalScale().x;
  // At scale 2, a change of 50 pixels gives 2 * (50 * 0.008 + 1) = 2.8. At scale 5 it would give 7
  // and is held at 6.
  const float scale = std::clamp(old * (fingerDistanceChange * kPinchScalePerPixel + 1), 1.f, kLargestZoom);
  // Uses the clamped scale, so the offset grows exactly as much as the content: from 5 to 6 it is
  // multiplied by 1.2.
  mHitPointOffset *= scale / old;
  mContentRootTrans->SetLocalScale(Vec3{scale});
  // Fully zoomed out, y and z return to their original values so that no leftover pan remains; x
  // is kept.
  if (Near(mContentRootTrans->LocalScale(), kOne)) {
    const Vec3 place = mContentRootTrans->LocalPosition();
    mContentRootTrans->SetLocalPosition({place.x, mContentRootOriginPos.y, mContentRootOriginPos.z});
    return;
  }
  mContentRootTrans->SetPosition(mHitPointPos - mHitPointOffset);
  FitToBackgroundEdges();
}

bool GameDressSceneManager::ProcessScenePinchAfterBase(const PinchGesture& gesture) {
  GameSceneManagerBase::ProcessScenePinchAfterBase(gesture);
  switch (gesture.phase) {
    case GesturePhase::Started:
      mFocus.Stop();
      // The point under the pinch is recorded once at the start, and Zoom keeps the content fixed
      // around it for the whole gesture.
      RecordHitPoint(gesture.position);
      break;
    case GesturePhase::Updated:
      Zoom(gesture.delta);
      break;
    case GesturePhase::Ended:
      if (mGameMainController) {
        mGameMainController->GesturePromptGestureUsed(GameSceneId::Dress, ZuliGestureType::Pinch);
      }
      break;
    default:
      break;
  }
  return true;
}

}  // namespace glimmora
