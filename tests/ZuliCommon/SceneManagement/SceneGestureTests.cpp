/*
 * Sends gestures to a scene and checks which of them reach its handlers. Most tests raise events
 * directly on the recognisers that the fake controller hands out, so they set the order of the
 * phases by hand. The last fixture pushes touches through the input instead, with a button lying
 * over the scene. The scene writes each call down as text, and reading the notes empties them, so
 * a test sees just what came since it last looked.
 */
#include <gmock/gmock.h>

#include "SceneManagerTestKit.h"
#include "engine/core/Names.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Gesture = ZuliGestureType;
using Element = ZuliSceneManagerBase::SceneElementType;

// The photo studio's gestures: a pinch cancels a two-finger drag, a swipe cancels a drag.
class GestureScene : public ZuliSceneManagerBase {
 public:
  std::vector<std::string> heard;
  // The answer of the after-base tap handler. False passes the tap on to the before-base handler.
  bool afterBaseHandles = false;

 protected:
  void InitSceneElementTypes() override {
    ZuliSceneManagerBase::InitSceneElementTypes();
    // Assigned after the base call, so this value stands whatever the base puts there.
    mOwnedSceneElementTypes = Element::Content;
  }
  void InitSceneGestureTypes() override {
    ZuliSceneManagerBase::InitSceneGestureTypes();
    // Added to what the base allows, not put in its place.
    mValidGestureTypes |= Gesture::Tap | Gesture::Drag | Gesture::Pinch | Gesture::Swipe | Gesture::TwoFingerDrag;
  }
  void InitSceneGestureMaps() override {
    ZuliSceneManagerBase::InitSceneGestureMaps();
    // The key is the gesture that wins, and its list holds the gestures that it ends and keeps
    // from starting.
    mInferiorityGestureMaps[Gesture::Pinch] = {Gesture::TwoFingerDrag};
    mInferiorityGestureMaps[Gesture::Swipe] = {Gesture::Drag};
  }
  bool ProcessSceneTapAfterBase(const TapGesture& /*gesture*/) override {
    heard.emplace_back("tap after");
    return afterBaseHandles;
  }
  bool ProcessSceneTapBeforeBase(const TapGesture& /*gesture*/) override {
    heard.emplace_back("tap before");
    return true;
  }
  bool ProcessSceneDragAfterBase(const DragGesture& gesture) override { return Note("drag", gesture.phase); }
  bool ProcessSceneTwoFingerDragAfterBase(const DragGesture& gesture) override { return Note("two", gesture.phase); }
  bool ProcessScenePinchAfterBase(const PinchGesture& gesture) override { return Note("pinch", gesture.phase); }
  bool ProcessSceneSwipeAfterBase(const SwipeGesture& /*gesture*/) override {
    heard.emplace_back("swipe");
    return true;
  }
  bool ProcessScenePress(const FingerDownEvent& /*event*/) override {
    heard.emplace_back("press");
    return true;
  }

 private:
  // Joins name and phase, as in "drag Started", and returns true so that a handler can pass the
  // result on as handled.
  bool Note(const std::string& name, GesturePhase phase) {
    heard.push_back(name + " " + std::string(EnumName(phase)));
    return true;
  }
};

class SceneGestures : public WorldTest {
 protected:
  SceneGestures() {
    controller->Equip();
    const auto object = SceneObject::Create("scene_manager_photo");
    // The object stays inactive until the controller is set, because the scene looks for one when
    // it initialises. Three frames then take it through init and enter to play, where it hears
    // gestures.
    object->SetActive(false);
    scene = object->AddComponent<GestureScene>();
    scene->SetMainController(controller.Get());
    object->SetActive(true);
    RunFrames(3);
  }

  // The default point lies well inside the 1366 by 768 screen.
  static DragGesture Drag(GesturePhase phase, Vec2 at = {600, 300}) { return {phase, at, at, Vec2(0)}; }
  static PinchGesture Pinch(GesturePhase phase) { return {phase, {600, 300}, 0}; }
  std::vector<std::string> Heard() { return std::exchange(scene->heard, {}); }

  Ref<FakeSceneController> controller = Spawn<FakeSceneController>("main controller");
  Ref<GestureScene> scene;
};

TEST_F(SceneGestures, APinchEndsATwoFingerDragForGood) {
  controller->twoFingerDrag->onGesture.Raise(Drag(GesturePhase::Started));
  controller->pinch->onGesture.Raise(Pinch(GesturePhase::Started));
  // The pinch has ended the drag, so neither this update nor the end is passed on, and the scene
  // gets no "two Ended".
  controller->twoFingerDrag->onGesture.Raise(Drag(GesturePhase::Updated));
  controller->twoFingerDrag->onGesture.Raise(Drag(GesturePhase::Ended));
  controller->pinch->onGesture.Raise(Pinch(GesturePhase::Ended));
  EXPECT_THAT(Heard(), ElementsAre("two Started", "pinch Started", "pinch Ended"));
}

TEST_F(SceneGestures, ATwoFingerDragCannotStartDuringAPinch) {
  controller->pinch->onGesture.Raise(Pinch(GesturePhase::Started));
  controller->twoFingerDrag->onGesture.Raise(Drag(GesturePhase::Started));
  controller->twoFingerDrag->onGesture.Raise(Drag(GesturePhase::Updated));
  controller->pinch->onGesture.Raise(Pinch(GesturePhase::Ended));
  // The pinch is over by now, but a drag whose start was refused stays silent to its end.
  controller->twoFingerDrag->onGesture.Raise(Drag(GesturePhase::Ended));
  EXPECT_THAT(Heard(), ElementsAre("pinch Started", "pinch Ended"));
}

TEST_F(SceneGestures, ASwipeEndsADragAndNeverStaysActive) {
  controller->drag->onGesture.Raise(Drag(GesturePhase::Started));
  controller->swipe->onGesture.Raise(SwipeGesture{});
  controller->drag->onGesture.Raise(Drag(GesturePhase::Ended));
  // A swipe has no phases and so no end of its own. If it stayed active, it would block this new
  // drag.
  controller->drag->onGesture.Raise(Drag(GesturePhase::Started));
  EXPECT_THAT(Heard(), ElementsAre("drag Started", "swipe", "drag Started"));
}

TEST_F(SceneGestures, DropsADragThatStartsOffTheScreen) {
  // The columns of a screen 1366 wide run from 0 to 1365, so this start is just outside. The
  // update after it is dropped too, although its point is on the screen. The corner at 0, 0 still
  // counts as inside.
  controller->drag->onGesture.Raise(Drag(GesturePhase::Started, {1366, 300}));
  controller->drag->onGesture.Raise(Drag(GesturePhase::Updated));
  controller->drag->onGesture.Raise(Drag(GesturePhase::Started, {0, 0}));
  EXPECT_THAT(Heard(), ElementsAre("drag Started"));
}

TEST_F(SceneGestures, RunsTheBeforeBaseHandlerOnlyWhenTheAfterBaseOneDeclines) {
  // The first tap is declined and reaches both handlers. The second is taken by the after-base
  // handler, which makes three notes in all.
  controller->tap->onGesture.Raise(TapGesture{});
  scene->afterBaseHandles = true;
  controller->tap->onGesture.Raise(TapGesture{});
  EXPECT_THAT(Heard(), ElementsAre("tap after", "tap before", "tap after"));
}

TEST_F(SceneGestures, HearsNothingOnceItsPlayHasEnded) {
  controller->fingerDown->onFingerDown.Raise(FingerDownEvent{});
  // No frame runs after this, so the scene has to stop listening within the call itself.
  scene->PlayEnd();
  controller->fingerDown->onFingerDown.Raise(FingerDownEvent{});
  controller->tap->onGesture.Raise(TapGesture{});
  controller->drag->onGesture.Raise(Drag(GesturePhase::Started));
  EXPECT_THAT(Heard(), ElementsAre("press"));
}

TEST(GesturePriorities, InvertTheCancelMap) {
  const ZuliGestureInferiorityMap cancels{{Gesture::Pinch, {Gesture::TwoFingerDrag, Gesture::Drag}},
                                          {Gesture::Swipe, {Gesture::Drag}}};
  const auto outranked = PriorityMapOf(cancels);
  // Drag stands in the lists of both Pinch and Swipe, so it gets both flags, while TwoFingerDrag
  // gets just Pinch. Nothing cancels Pinch, so it has no entry.
  EXPECT_EQ(outranked.at(Gesture::Drag), Gesture::Pinch | Gesture::Swipe);
  EXPECT_EQ(outranked.at(Gesture::TwoFingerDrag), Gesture::Pinch);
  EXPECT_FALSE(outranked.contains(Gesture::Pinch));
}

// A button in the middle of the screen, over the scene.
class SceneGesturesUnderUi : public SceneGestures {
 protected:
  SceneGesturesUnderUi() {
    const auto root = SceneObject::Create("UI Root");
    root->SetLayer(kUiLayer);
    root->AddComponent<UiRoot>();
    const auto eye = SceneObject::Create("UI Camera", &root->Trans());
    eye->Trans().SetLocalPosition({0, 0, -100});
    const auto camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->nearPlane = 0.01f;
    camera->farPlane = 10;
    camera->depth = 10;
    // This camera sees just the UI layer, which is why the root and the button are both put on it.
    camera->cullingMask = MaskOf(kUiLayer);
    eye->AddComponent<UiCamera>();
    const auto button = SceneObject::Create("button", &root->Trans());
    button->SetLayer(kUiLayer);
    const auto widget = button->AddComponent<Widget>();
    widget->SetSize({200, 200});
    // The collider follows the widget's size and gives the touches something to hit.
    widget->SetSizesCollider(true);
    RunFrames();
  }

  // Presses, moves in four equal steps and lets go, with a frame after each so that the
  // recognisers see every stage. From 200, 200 to 683, 384 the first step lands on 320.75, 246.
  // Equal points make a tap.
  void Touch(Vec2 from, Vec2 to) {
    Shared<Input>().PushDown(0, from);
    RunFrames();
    for (int step = 1; step <= 4; ++step) {
      Shared<Input>().PushMove(0, Lerp(from, to, static_cast<float>(step) / 4));
      RunFrames();
    }
    Shared<Input>().PushUp(0, to);
    RunFrames(2);
  }

  static constexpr int kUiLayer = 5;
  // The middle of the 1366 by 768 screen.
  static constexpr Vec2 kOnButton{683, 384};
  static constexpr Vec2 kOnScene{200, 200};
};

TEST_F(SceneGesturesUnderUi, WithholdsTouchesThatLandOnTheUi) {
  Touch(kOnButton, kOnButton);
  EXPECT_THAT(Heard(), IsEmpty());
  // The place where a touch begins decides: begun on the button, it stays withheld even after it
  // has moved onto the scene.
  Touch(kOnButton, kOnScene);
  EXPECT_THAT(Heard(), IsEmpty());
  // Begun on the scene, a drag goes on over the UI.
  Touch(kOnScene, kOnButton);
  // The scene notes other gestures of the same touch as well, such as the press, so the drags are
  // picked out.
  std::vector<std::string> drags;
  for (const auto& heard : Heard()) {
    if (heard.starts_with("drag")) drags.push_back(heard);
  }
  // Asserted, because the lines below index into the list.
  ASSERT_GE(drags.size(), 3U);
  EXPECT_EQ(drags.front(), "drag Started");
  EXPECT_EQ(drags[1], "drag Updated");
  EXPECT_EQ(drags.back(), "drag Ended");
}

}  // namespace
}  // namespace glimmora
