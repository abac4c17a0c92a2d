/*
 * Does the setup that the face-care scenes share. SetMainController fetches the character and prop
 * transforms, Init takes the shared wardrobe objects and activates the character, and the
 * readiness test holds the scene back until the basic outfit is prepared. Init activates just the
 * transforms that are already stored, so the controller has to be set before it. The rest serves
 * derived scenes: a background with edges, a UI root with the device's atlas, ray hits and a
 * search for morph channels.
 */
#include "game/facecare/GameFaceCareSceneManager.h"

#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MorphChannels.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/shell/UISceneRoot.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressAssetManager;
using ZuliCommon::DressOrganization::ZuliDressController;
using ZuliCommon::GlobalCommon::ZuliPlatformSpecialSettings;

namespace {

// The background stands nearer than in the other scenes, by this share.

}  // namespace

GameFaceCareSceneManager::GameFaceCareSceneManager(std::string background)
    : backgroundResourceName(std::move(background)) {}

void GameFaceCareSceneManager::Describe(Fields& fields) {
  GameSceneManagerBase::Describe(fields);
  fields.Add("backgroundResourceName", backgroundResourceName);
  fields.Add("needMatchedUIAtlasResourceName", needMatchedUIAtlasResourceName);
}

void GameFaceCareSceneManager::SetMainController(IZuliSceneManagerController* controller) {
  GameSceneManagerBase::SetMainController(controller);
  // Without a game controller there is nothing to fetch from, and the transforms keep what they
  // had.
  if (!mGameMainController) return;
  mCharacterRootTrans = mGameMainController->SceneCharacterRootTrans();
  mCharacterTrans = mGameMainController->SceneCharacterTrans();
  // The prop root is optional. When the scene root has none the reference isn't touched, so its
  // users test it first.
  if (const auto& roots = mGameMainController->sceneRoot; roots && roots->propRoot) {
    mPropRootTrans = &roots->propRoot->Trans();
  }
}

void GameFaceCareSceneManager::Init() {
  GameSceneManagerBase::Init();
  mDressController = ZuliDressController::SharedController();
  mDressAssetManager = &ZuliDressAssetManager::SharedManager();
  mData = &GameData::SharedData();
  if (mCharacterRootTrans) mCharacterRootTrans->Object().SetActive(true);
  if (mCharacterTrans) mCharacterTrans->Object().SetActive(true);
}

bool GameFaceCareSceneManager::IsSceneReadyForInitialization() {
  // A missing dress controller counts as not ready, so the base isn't even asked until the outfit
  // can be checked.
  if (!mDressController || !mDressController->AllBasicDressPrepareIsReady()) return false;
  return GameSceneManagerBase::IsSceneReadyForInitialization();
}

void GameFaceCareSceneManager::InitSceneElementTypes() {
  GameSceneManagerBase::InitSceneElementTypes();
  // Added to the base's types, so that whatever the base claims stays owned.
  mOwnedSceneElementTypes |= SceneElementType::UI | SceneElementType::Content | SceneElementType::Background;
}

void GameFaceCareSceneManager::InitSceneGestureMaps() {
  GameSceneManagerBase::InitSceneGestureMaps();
  // Replaces the whole list for the pinch, including one that the base call may have set.
  mInferiorityGestureMaps[ZuliGestureType::Pinch] = {ZuliGestureType::TwoFingerDrag};
}

bool GameFaceCareSceneManager::ProcessScenePinchAfterBase(const PinchGesture& gesture) {
  GameSceneManagerBase::ProcessScenePinchAfterBase(gesture);
  // The base's answer is dropped: the result is true for each pinch.
  return true;
}

// The background

void GameFaceCareSceneManager::InitBackgroundDistance() {
  GameSceneManagerBase::InitBackgroundDistance();
  // Scales the distance that the base call leaves, so it has to come after that call.
  mBackgroundDistance /= GameBackdropEdges::kDistanceShare;
}

void GameFaceCareSceneManager::InitBackground() {
  GameSceneManagerBase::InitBackground();
  mBackgroundEdges.Show(GenerateBackgroundUiTexture(GameBackdropEdges::kScale, 0, nullptr, backgroundResourceName),
                        mMainCamera);
}

void GameFaceCareSceneManager::CleanBackground() {
  // The edges go before the base's background, the reverse of the order in which InitBackground
  // sets them up.
  mBackgroundEdges.Clean();
  GameSceneManagerBase::CleanBackground();
}

void GameFaceCareSceneManager::FitToBackgroundEdges() {
  if (mCharacterRootTrans) mBackgroundEdges.Fit(*mCharacterRootTrans);
}

// The UI and the face

void GameFaceCareSceneManager::PrepareUIRoot(const std::string& name) {
  // The UI root must exist by now. The caller tests for it, as the make-up scene's InitUI does.
  auto& root = mUiRootTrans->Object();
  root.SetName(name);
  // Kept in a member, because buttons that are created later need the same atlas; the make-up
  // scene hands it to its category bar.
  mNeedMatchedUIAtlas = ZuliPlatformSpecialSettings::LoadResourceMatchDevice<Atlas>(needMatchedUIAtlasResourceName);
  GiveAtlas(root, mNeedMatchedUIAtlas);
}

bool GameFaceCareSceneManager::HitsObject(const Ref<SceneObject>& object, Vec2 screenPosition) const {
  const auto camera = Camera::Main();
  // A missing object or camera counts as no hit.
  if (!object || !camera) return false;
  const Ray ray = camera->ScreenRay(screenPosition);
  for (const auto& collider : object->GetComponents<Collider>()) {
    if (collider->Raycast(ray)) return true;
  }
  return false;
}

// Follows one branch to its end before it tries the next child, so the first match in child order
// wins. Null means that the whole subtree has no morph channels.
Ref<SceneObject> GameFaceCareSceneManager::FirstWithMorphs(SceneObject& root) {
  if (root.GetComponent<MorphChannels>()) return Ref<SceneObject>(&root);
  for (const auto& child : root.Trans().Children()) {
    if (auto found = FirstWithMorphs(child->Object())) return found;
  }
  return nullptr;
}

}  // namespace glimmora
