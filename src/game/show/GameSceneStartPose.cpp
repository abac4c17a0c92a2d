/*
 * Notes the local placement of the camera and the character root, and writes it back later; Resume
 * before Record would write the defaults.
 */
#include "game/show/GameSceneStartPose.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace glimmora {

void GameSceneStartPose::Record(const Ref<Camera>& camera, const Ref<Transform>& characterRoot) {
  if (camera) {
    // Local values, so they fit only if the camera has the same parent when Resume runs.
    mMainCameraOriginPos = camera->Trans().LocalPosition();
    mMainCameraOriginRotation = camera->Trans().LocalRotation();
  }
  if (characterRoot) {
    mCharacterRootOriginPos = characterRoot->LocalPosition();
    mCharacterRootOriginScale = characterRoot->LocalScale();
  }
}

void GameSceneStartPose::Resume(const Ref<Camera>& camera, const Ref<Transform>& characterRoot) const {
  if (camera) {
    camera->Trans().SetLocalPosition(mMainCameraOriginPos);
    camera->Trans().SetLocalRotation(mMainCameraOriginRotation);
    camera->Trans().SetLocalScale(kOne);
  }
  // The root's rotation is neither recorded nor written: it keeps the turn it has.
  if (characterRoot) {
    characterRoot->SetLocalPosition(mCharacterRootOriginPos);
    characterRoot->SetLocalScale(mCharacterRootOriginScale);
  }
}

}  // namespace glimmora
