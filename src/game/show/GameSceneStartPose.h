#pragma once

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

class Camera;

// Where the main camera and the character root stood when a scene was set up, so that the scene's end can put them
// back. The red carpet and the award contest move both while they play.
struct GameSceneStartPose {
  Vec3 mMainCameraOriginPos = kZero;
  Quat mMainCameraOriginRotation = kNoRotation;
  Vec3 mCharacterRootOriginPos = kZero;
  Vec3 mCharacterRootOriginScale = kOne;

  // Each only when present.
  void Record(const Ref<Camera>& camera, const Ref<Transform>& characterRoot);
  // Each only when present; the camera's scale goes back to one.
  void Resume(const Ref<Camera>& camera, const Ref<Transform>& characterRoot) const;
};

}  // namespace glimmora
