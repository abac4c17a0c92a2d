// The gesture half of the scene manager base: subscription while the scene plays, the UI test and arbitration.
#include "ZuliCommon/SceneManagement/ZuliSceneManagerBase.h"
#include "engine/input/Recognizers.h"
#include "engine/ui/UiTouches.h"

namespace glimmora {
namespace {

using Gesture = ZuliGestureType;
using Base = ZuliSceneManagerBase;

// A press has no flag of its own in `WireGestures`; its finger-down event is wired on the strength
// of these three.
constexpr Gesture kPressGestures = Gesture::Drag | Gesture::Pinch | Gesture::TwoFingerDrag;

// The bounds are half open: on a screen 1080 wide, x passes from 0 up to but not including 1080.
bool OnScreen(Vec2 position) {
  return position.x >= 0 && position.x < static_cast<float>(ScreenWidth()) && position.y >= 0 &&
         position.y < static_cast<float>(ScreenHeight());
}

// Adds or removes one entry point on one event.
template <class Event, class Method>
void Wire(bool subscribe, Event& event, Base* scene, Method method) {
  if (subscribe) {
    event.Add(scene, method);
  } else {
    event.Remove(scene, method);
  }
}

}  // namespace

// The answer rests on the last touch that `UiTouches` recorded, not on a position handed in, so it
// has to be asked while that touch is the one being handled.
bool ZuliSceneManagerBase::AllowSceneTouch() { return !Shared<UiTouches>().LastTouchHitUi(); }

// Runs the same tests for both directions, so `mValidGestureTypes` and the controller's
// recognizers must be the same at removal as they were at subscription; a flag dropped in between
// would leave its handler attached. A recognizer that the controller does not supply is passed
// over.
void ZuliSceneManagerBase::WireGestures(bool subscribe) {
  auto* controller = MainController();
  if (!controller) return;
  const Gesture valid = mValidGestureTypes;
  if (const auto tap = controller->GestureTapRecognizer(); tap && HasAll(valid, Gesture::Tap)) {
    Wire(subscribe, tap->onGesture, this, &Base::OnSceneTap);
  }
  if (const auto drag = controller->GestureDragRecognizer(); drag && HasAll(valid, Gesture::Drag)) {
    Wire(subscribe, drag->onGesture, this, &Base::OnSceneDrag);
  }
  if (const auto pinch = controller->GesturePinchRecognizer(); pinch && HasAll(valid, Gesture::Pinch)) {
    Wire(subscribe, pinch->onGesture, this, &Base::OnScenePinch);
  }
  if (const auto swipe = controller->GestureSwipeRecognizer(); swipe && HasAll(valid, Gesture::Swipe)) {
    Wire(subscribe, swipe->onGesture, this, &Base::OnSceneSwipe);
  }
  if (const auto twoFingers = controller->GestureTwoFingerDragRecognizer();
      twoFingers && HasAll(valid, Gesture::TwoFingerDrag)) {
    Wire(subscribe, twoFingers->onGesture, this, &Base::OnSceneTwoFingerDrag);
  }
  if (const auto down = controller->GestureFingerDownRecognizer(); down && HasAll(valid, kPressGestures)) {
    Wire(subscribe, down->onFingerDown, this, &Base::OnScenePress);
  }
}

// A tap is over in one event, so it is activated and deactivated within this call and holds its
// place in the arbitration only while its handlers run. `OnSceneSwipe` works the same way.
void ZuliSceneManagerBase::OnSceneTap(const TapGesture& gesture) {
  if (!AllowSceneTouch() || !mActiveGestureTypes.ActivateGesture(Gesture::Tap)) return;
  if (!ProcessSceneTapAfterBase(gesture)) ProcessSceneTapBeforeBase(gesture);
  mActiveGestureTypes.DeactivateGesture(Gesture::Tap);
}

void ZuliSceneManagerBase::OnSceneSwipe(const SwipeGesture& gesture) {
  if (!AllowSceneTouch() || !mActiveGestureTypes.ActivateGesture(Gesture::Swipe)) return;
  if (!ProcessSceneSwipeAfterBase(gesture)) ProcessSceneSwipeBeforeBase(gesture);
  mActiveGestureTypes.DeactivateGesture(Gesture::Swipe);
}

// Only the start of a gesture is tested against the screen and the UI. Later phases pass as long
// as the gesture is active, so a drag begun on the scene goes on over a widget or past the screen
// edge, while one refused at its start stays silent to its end.
bool ZuliSceneManagerBase::AdmitPhase(ZuliGestureType gesture, GesturePhase phase, Vec2 position) {
  switch (phase) {
    case GesturePhase::Started:
      // Activation comes last because it changes the shared gesture state; a start that fails
      // either earlier test leaves that state untouched.
      return OnScreen(position) && AllowSceneTouch() && mActiveGestureTypes.ActivateGesture(gesture);
    case GesturePhase::Updated:
    case GesturePhase::Ended:
      return mActiveGestureTypes.IsActive(gesture);
    default:
      return false;
  }
}

void ZuliSceneManagerBase::OnSceneDrag(const DragGesture& gesture) {
  if (!AdmitPhase(Gesture::Drag, gesture.phase, gesture.position)) return;
  if (!ProcessSceneDragAfterBase(gesture)) ProcessSceneDragBeforeBase(gesture);
  // The gesture is released after the handlers, which can therefore still find it active during
  // its final phase.
  if (gesture.phase == GesturePhase::Ended) mActiveGestureTypes.DeactivateGesture(Gesture::Drag);
}

void ZuliSceneManagerBase::OnSceneTwoFingerDrag(const DragGesture& gesture) {
  if (!AdmitPhase(Gesture::TwoFingerDrag, gesture.phase, gesture.position)) return;
  if (!ProcessSceneTwoFingerDragAfterBase(gesture)) ProcessSceneTwoFingerDragBeforeBase(gesture);
  if (gesture.phase == GesturePhase::Ended) mActiveGestureTypes.DeactivateGesture(Gesture::TwoFingerDrag);
}

void ZuliSceneManagerBase::OnScenePinch(const PinchGesture& gesture) {
  if (!AdmitPhase(Gesture::Pinch, gesture.phase, gesture.position)) return;
  if (!ProcessScenePinchAfterBase(gesture)) ProcessScenePinchBeforeBase(gesture);
  if (gesture.phase == GesturePhase::Ended) mActiveGestureTypes.DeactivateGesture(Gesture::Pinch);
}

// A press takes no part in the arbitration: it activates nothing, and the handler's answer is not
// used.
void ZuliSceneManagerBase::OnScenePress(const FingerDownEvent& event) {
  if (AllowSceneTouch()) ProcessScenePress(event);
}

}  // namespace glimmora
