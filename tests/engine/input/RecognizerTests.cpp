/*
 * Feeds made-up touches and mouse actions into the shared Input and checks which gestures come
 * out, and in which order. Push calls only queue an event; RunFrames lets the recognisers see it,
 * so the number of frames between two pushes is part of each case. All recognisers sit on one
 * object and hear the same fingers, so an expected list also proves which of them kept silent.
 * TakeNotes empties the list between the steps of a test.
 */
#include <gmock/gmock.h>

#include "engine/input/MouseFingers.h"
#include "engine/input/Recognizers.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what the recognisers on one object report, in order.
class Gestures : public WorldTest {
 protected:
  Gestures() {
    auto& object = *SceneObject::Create("gestures");
    object.AddComponent<TapRecognizer>()->onGesture.Add(
        &mOwner, [this](const TapGesture& tap) { Note(fmt::format("tap {} {}", tap.position.x, tap.position.y)); });
    object.AddComponent<DragRecognizer>()->onGesture.Add(&mOwner, [this](const DragGesture& drag) {
      Note(fmt::format("drag {} {} {}", PhaseName(drag.phase), drag.deltaMove.x, drag.deltaMove.y));
    });
    // A second drag recogniser beside the first, noted as "drag2", so that a two-finger drag taken
    // for a one-finger drag would show.
    mTwoFingerDrag = object.AddComponent<DragRecognizer>();
    mTwoFingerDrag->SetRequiredFingerCount(2);
    mTwoFingerDrag->onGesture.Add(
        &mOwner, [this](const DragGesture& drag) { Note(fmt::format("drag2 {}", PhaseName(drag.phase))); });
    object.AddComponent<SwipeRecognizer>()->onGesture.Add(&mOwner, [this](const SwipeGesture& swipe) {
      Note(fmt::format("swipe {}", static_cast<int>(swipe.direction)));
    });
    object.AddComponent<PinchRecognizer>()->onGesture.Add(&mOwner, [this](const PinchGesture& pinch) {
      Note(fmt::format("pinch {} {}", PhaseName(pinch.phase), pinch.delta));
    });
    object.AddComponent<LongPressRecognizer>()->onGesture.Add(&mOwner,
                                                              [this](const LongPressGesture&) { Note("long"); });
    object.AddComponent<FingerDownDetector>()->onFingerDown.Add(&mOwner,
                                                                [this](const FingerDownEvent&) { Note("down"); });
  }

  static std::string_view PhaseName(GesturePhase phase) {
    static constexpr std::array kNames{"none", "start", "update", "end"};
    // The value of the phase is the index into the names, so they must stay in the order of the
    // enum; at() throws for a phase that has no name.
    return kNames.at(static_cast<size_t>(phase));
  }
  void Note(std::string entry) { mNotes.push_back(std::move(entry)); }
  std::vector<std::string> TakeNotes() { return std::exchange(mNotes, {}); }
  Input& Fingers() { return Shared<Input>(); }

  Tracked mOwner;
  Ref<DragRecognizer> mTwoFingerDrag;
  std::vector<std::string> mNotes;
};

TEST_F(Gestures, TapIsAFingerThatLiftsWhereItLanded) {
  Fingers().PushDown(0, {100, 200});
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("down"));
  // Three pixels of drift still make a tap, and the tap is reported where the finger lifted, not
  // where it landed.
  Fingers().PushUp(0, {103, 200});
  RunFrames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("tap 103 200"));
}

TEST_F(Gestures, DragStartsWithTheMoveThatBeganItAndEndsBeforeTheSwipe) {
  Fingers().PushDown(0, {100, 200});
  RunFrames();
  // Four pixels are too few to begin a drag, but they are not lost: the start at 140 reports 140 -
  // 100 = 40, measured from the landing.
  Fingers().PushMove(0, {104, 200});
  RunFrames();
  Fingers().PushMove(0, {140, 200});
  RunFrames();
  Fingers().PushMove(0, {200, 200});
  RunFrames();
  // Lifting at a new place counts as a move first. That gives the second update, 260 - 200 = 60,
  // and leaves 0 for the end.
  Fingers().PushUp(0, {260, 200});
  RunFrames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("down", "drag start 40 0", "drag update 60 0", "drag update 60 0",
                                       "drag end 0 0", "swipe 1"));
}

TEST_F(Gestures, SlowStrokeIsNoSwipeAndNoTap) {
  Fingers().PushDown(0, {100, 200});
  RunFrames();
  // The finger covers 60 pixels at one pixel a frame, far enough for a drag but too slow for a
  // swipe. A tap or a swipe would be noted after the end of the drag, so looking at the last entry
  // is enough.
  for (int x = 101; x <= 160; ++x) {
    Fingers().PushMove(0, {x, 200});
    RunFrames();
  }
  Fingers().PushUp(0, {160, 200});
  RunFrames(2);
  const auto notes = TakeNotes();
  EXPECT_EQ(notes.front(), "down");
  EXPECT_EQ(notes.back(), "drag end 0 0");
}

TEST_F(Gestures, TwoFingersPinchOrDragAndTheLeftOverFingerIsNoTap) {
  Fingers().PushDown(0, {100, 200});
  Fingers().PushDown(1, {200, 200});
  RunFrames();
  // The distance between the fingers grows from 100 to 160, hence a pinch that starts with 60.
  // Finger 0 has not moved at all and would be a tap on its own, but it was part of a pinch.
  Fingers().PushMove(1, {260, 200});
  RunFrames();
  Fingers().PushUp(1, {260, 200});
  RunFrames();
  Fingers().PushUp(0, {100, 200});
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("down", "down", "pinch start 60", "pinch end 0"));

  Fingers().PushDown(0, {100, 200});
  Fingers().PushDown(1, {200, 200});
  RunFrames();
  // Both fingers move by the same 100 pixels, so their distance stays 100 and only the two-finger
  // drag answers.
  Fingers().PushMove(0, {100, 300});
  Fingers().PushMove(1, {200, 300});
  RunFrames();
  Fingers().PushUp(0, {100, 300});
  Fingers().PushUp(1, {200, 300});
  RunFrames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("down", "down", "drag2 start", "drag2 end"));
}

TEST_F(Gestures, LongPressComesOnceAfterASecondOfKeepingStill) {
  Fingers().PushDown(0, {100, 200});
  RunSeconds(0.9f);
  EXPECT_THAT(TakeNotes(), ElementsAre("down"));
  // The press has now lasted 1.2 seconds in all. It is reported while the finger is still down,
  // and lifting it afterwards is neither a second long press nor a tap.
  RunSeconds(0.3f);
  EXPECT_THAT(TakeNotes(), ElementsAre("long"));
  Fingers().PushUp(0, {100, 200});
  RunFrames(2);
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(Gestures, FingerMotionComesAsRunsOfMovingAndKeepingStill) {
  auto motion = SceneObject::Create("motion")->AddComponent<FingerMotionDetector>();
  motion->onFingerMove.Add(
      &mOwner, [this](const FingerMotionEvent& event) { Note(fmt::format("move {}", PhaseName(event.phase))); });
  motion->onFingerStationary.Add(
      &mOwner, [this](const FingerMotionEvent& event) { Note(fmt::format("still {}", PhaseName(event.phase))); });
  Fingers().PushDown(0, {100, 200});
  RunFrames(2);
  Fingers().PushMove(0, {110, 200});
  RunFrames();
  Fingers().PushMove(0, {120, 200});
  RunFrames();
  Fingers().PushUp(0, {120, 200});
  RunFrames(2);
  // One run ends before the other starts. The drag comes a move later than the motion, because 10
  // pixels are not enough for it and 20 are.
  EXPECT_THAT(TakeNotes(), ElementsAre("down", "still start", "still update", "still end", "move start",
                                       "drag start 20 0", "move update", "drag end 0 0", "move end"));
}

TEST_F(Gestures, CaptureCancelsTheGamesTouchesButNotTheOverlays) {
  Fingers().PushDown(0, {100, 200});
  RunFrames();
  Fingers().PushMove(0, {200, 200});
  RunFrames();
  // Drops the "down" and the start of the drag, so that the next list shows only what the capture
  // causes.
  TakeNotes();
  {
    // Capturing ends the running drag as if the finger had lifted, although AllFingers still holds
    // it. The block bounds the capture's life. The finger lifts inside it, so nothing may turn up
    // for the game afterwards.
    const auto capture = Fingers().CaptureAll();
    RunFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("drag end 0 0"));
    EXPECT_EQ(Fingers().AllFingers().size(), 1U);
    Fingers().PushBack();
    RunFrames();
    EXPECT_FALSE(Fingers().BackReleased());
    EXPECT_TRUE(Fingers().CapturedBackReleased());
    Fingers().PushUp(0, {200, 200});
    RunFrames();
  }
  RunFrames();
  EXPECT_THAT(TakeNotes(), IsEmpty());
  EXPECT_THAT(Fingers().Fingers(), IsEmpty());
}

// Four events for the same finger arrive before a single frame has run. Handled together they
// would cancel out; spread over the frames they give two complete taps.
TEST_F(Gestures, BurstIsSpreadOverFramesAndNothingIsLost) {
  Fingers().PushDown(0, {100, 200});
  Fingers().PushUp(0, {100, 200});
  Fingers().PushDown(0, {300, 200});
  Fingers().PushUp(0, {300, 200});
  RunFrames(4);
  EXPECT_TRUE(Fingers().IsDrained());
  EXPECT_THAT(TakeNotes(), ElementsAre("down", "tap 100 200", "down", "tap 300 200"));
}

TEST_F(Gestures, MouseIsOneFingerTwoFingersOrAPinch) {
  auto& mouse = Shared<MouseFingers>();
  mouse.Press(MouseFingers::Button::Left, {100, 200});
  mouse.Release(MouseFingers::Button::Left, {100, 200});
  RunFrames(3);
  EXPECT_THAT(TakeNotes(), ElementsAre("down", "tap 100 200"));

  mouse.Press(MouseFingers::Button::Right, {100, 200});
  RunFrames();
  mouse.Move({100, 300});
  RunFrames();
  mouse.Release(MouseFingers::Button::Right, {100, 300});
  RunFrames(3);
  EXPECT_THAT(TakeNotes(), ElementsAre("down", "down", "drag2 start", "drag2 end"));

  // The wheel plays a pinch over several frames. The number of updates is left open: the least is
  // two "down", a start and an end, hence 4, and the start's delta is cut off before comparing.
  mouse.Wheel(2, {400, 300});
  RunSeconds(1);
  const auto notes = TakeNotes();
  ASSERT_GE(notes.size(), 4U);
  EXPECT_EQ(notes[2].substr(0, 11), "pinch start");
  EXPECT_EQ(notes.back(), "pinch end 0");
}

}  // namespace
}  // namespace glimmora
