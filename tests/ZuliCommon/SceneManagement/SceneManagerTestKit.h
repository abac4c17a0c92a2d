/*
 * Plays the main controller from which a scene gets its recognisers, roots, camera and permission
 * to go on. It notes the scene's messages in order, and the flags that a test sets decide when the
 * scene may build, play and exit. Equip makes the engine objects behind the getters, so it has to
 * run before a scene asks for them.
 */
#pragma once

#include "ZuliCommon/SceneManagement/ZuliSceneManagerBase.h"
#include "engine/input/Recognizers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

namespace glimmora {

// A main controller whose answers a test sets, and which notes what it is told.
class FakeSceneController final : public Component, public IZuliSceneManagerController {
 public:
  void OnSceneWillEnter(ZuliSceneManagerBase& /*scene*/) override { told.emplace_back("will enter"); }
  void OnSceneDidEnter(ZuliSceneManagerBase& /*scene*/) override { told.emplace_back("did enter"); }
  void OnSceneWillExit(ZuliSceneManagerBase& scene) override {
    told.emplace_back("will exit");
    // Cleaning comes after this message, so the flag is set in time to spare content and
    // background.
    if (retainOnExit) scene.SetIsSceneRetained(true);
  }
  void OnSceneDidExit(ZuliSceneManagerBase& /*scene*/) override { told.emplace_back("did exit"); }

  Ref<TapRecognizer> GestureTapRecognizer() override { return tap; }
  Ref<DragRecognizer> GestureDragRecognizer() override { return drag; }
  Ref<PinchRecognizer> GesturePinchRecognizer() override { return pinch; }
  Ref<SwipeRecognizer> GestureSwipeRecognizer() override { return swipe; }
  Ref<DragRecognizer> GestureTwoFingerDragRecognizer() override { return twoFingerDrag; }
  Ref<FingerDownDetector> GestureFingerDownRecognizer() override { return fingerDown; }

  Ref<Transform> SceneContentRootTrans() override { return content; }
  Ref<Transform> SceneBackgroundRootTrans() override { return background; }
  Ref<Transform> SceneUIRootTrans() override { return ui; }
  Ref<Camera> SceneMainCamera() override { return camera; }

  bool IsReadyForSceneInit() override { return readyForInit; }
  bool IsReadyForScenePlay() override { return readyForPlay; }
  bool IsReadyForSceneExit() override { return readyForExit; }
  bool MusicIsOn() override { return musicIsOn; }
  void SetMusicIsOn(bool on) override { musicIsOn = on; }

  // Builds the roots, the camera and the recognisers.
  void Equip();

  // Never emptied here, so tests compare the whole history since the controller was made.
  std::vector<std::string> told;
  // The three readiness answers start as true, so a scene runs straight through unless a test
  // holds it back.
  bool readyForInit = true;
  bool readyForPlay = true;
  bool readyForExit = true;
  bool musicIsOn = true;
  bool retainOnExit = false;

  Ref<TapRecognizer> tap;
  Ref<DragRecognizer> drag;
  Ref<PinchRecognizer> pinch;
  Ref<SwipeRecognizer> swipe;
  Ref<DragRecognizer> twoFingerDrag;
  Ref<FingerDownDetector> fingerDown;
  Ref<Transform> content;
  Ref<Transform> background;
  Ref<Transform> ui;
  Ref<Camera> camera;
};

inline void FakeSceneController::Equip() {
  const auto gestures = SceneObject::Create("gestures");
  tap = gestures->AddComponent<TapRecognizer>();
  drag = gestures->AddComponent<DragRecognizer>();
  pinch = gestures->AddComponent<PinchRecognizer>();
  swipe = gestures->AddComponent<SwipeRecognizer>();
  twoFingerDrag = gestures->AddComponent<DragRecognizer>();
  // Needs two fingers, which sets it apart from the plain drag recogniser of the same type.
  twoFingerDrag->SetRequiredFingerCount(2);
  fingerDown = gestures->AddComponent<FingerDownDetector>();
  const auto eye = SceneObject::Create("Main Camera");
  // The half turn makes the camera look towards negative z, from 2.4 back to the origin. The
  // expected background distance, position and scale are worked out from these numbers and the
  // field of view.
  eye->Trans().SetPosition({0, 0.335f, 2.4f});
  eye->Trans().SetEuler({0, 180, 0});
  camera = eye->AddComponent<Camera>();
  camera->fieldOfView = 23;
  content = &SceneObject::Create("content root")->Trans();
  const auto backdrop = SceneObject::Create("background root");
  // Starts disabled, so a test can tell that the scene switched it on.
  backdrop->AddComponent<BoxCollider>()->SetEnabled(false);
  background = &backdrop->Trans();
  ui = &SceneObject::Create("ui root")->Trans();
}

}  // namespace glimmora
