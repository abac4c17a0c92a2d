#pragma once

#include "engine/core/Ref.h"

namespace glimmora {

class Camera;
class DragRecognizer;
class FingerDownDetector;
class PinchRecognizer;
class SwipeRecognizer;
class TapRecognizer;
class Transform;
class ZuliSceneManagerBase;

// What a scene manager asks of the main controller that made it. The controller is a component.
class IZuliSceneManagerController {
 public:
  virtual ~IZuliSceneManagerController() = default;

  // Once each: built and entering; playing; about to hide (the scene's `IsSceneRetained` may be set here); cleaned.
  virtual void OnSceneWillEnter(ZuliSceneManagerBase& scene) = 0;
  virtual void OnSceneDidEnter(ZuliSceneManagerBase& scene) = 0;
  virtual void OnSceneWillExit(ZuliSceneManagerBase& scene) = 0;
  virtual void OnSceneDidExit(ZuliSceneManagerBase& scene) = 0;

  // The recognisers that all scenes share.
  virtual Ref<TapRecognizer> GestureTapRecognizer() = 0;
  virtual Ref<DragRecognizer> GestureDragRecognizer() = 0;
  virtual Ref<PinchRecognizer> GesturePinchRecognizer() = 0;
  virtual Ref<SwipeRecognizer> GestureSwipeRecognizer() = 0;
  virtual Ref<DragRecognizer> GestureTwoFingerDragRecognizer() = 0;
  virtual Ref<FingerDownDetector> GestureFingerDownRecognizer() = 0;

  virtual Ref<Transform> SceneContentRootTrans() = 0;
  // It carries a collider.
  virtual Ref<Transform> SceneBackgroundRootTrans() = 0;
  // Where scenes put their UI roots.
  virtual Ref<Transform> SceneUIRootTrans() = 0;
  virtual Ref<Camera> SceneMainCamera() = 0;

  virtual bool IsReadyForSceneInit() = 0;
  virtual bool IsReadyForScenePlay() = 0;
  virtual bool IsReadyForSceneExit() = 0;

  virtual bool MusicIsOn() = 0;
  virtual void SetMusicIsOn(bool on) = 0;
};

}  // namespace glimmora
