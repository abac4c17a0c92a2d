/*
 * Sends fingers through the shared input into a UI scene and checks which widgets answer, and in
 * what order. Listeners write short notes into one list, and each test takes the list and compares
 * it, so both missing and surplus events fail. Touches are given in pixels while widgets are
 * placed in UI units, 7.68 to the pixel, from the middle at (100, 50). Input takes effect when
 * frames run, so pushes are followed by RunFrames before the notes are read.
 */
#include <gmock/gmock.h>

#include "engine/input/Recognizers.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiScene.h"
#include "engine/ui/UiTouches.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public UiScene {
 protected:
  // A widget with a collider that notes its presses and clicks.
  Ref<TouchEvents> AddButton(const std::string& name, Vec2 place, const Ref<Transform>& parent = nullptr) {
    const auto object = Add(name, place, parent);
    auto sprite = object->AddComponent<Sprite>();
    sprite->SetSpriteAtlas(mAtlas);
    sprite->SetSpriteName("white");
    sprite->SetSize({192, 192});
    // The collider is what a finger hits. With the sprite's size of 192 units it covers 25 by 25
    // pixels.
    sprite->SetSizesCollider(true);
    auto events = object->AddComponent<TouchEvents>();
    // The name is captured by copy, because the listener runs long after the parameter is gone.
    events->onPress.Add(&mOwner, [this, name](bool down) { Note(name + (down ? " down" : " up")); });
    events->onClick.Add(&mOwner, [this, name] { Note(name + " click"); });
    return events;
  }

  // Touches by pixels from the bottom left, each step in a frame of its own.
  void Tap(Vec2 at) {
    Shared<Input>().PushDown(0, at);
    RunFrames();
    Shared<Input>().PushUp(0, at);
    RunFrames(2);
  }
  void Drag(Vec2 from, Vec2 to, int steps = 4) {
    Shared<Input>().PushDown(0, from);
    RunFrames();
    for (int step = 1; step <= steps; ++step) {
      // The steps divide the way evenly and the last one lands exactly on the end: from 0 to 40 in
      // 4 steps the finger visits 10, 20, 30 and 40. The release then adds no movement.
      Shared<Input>().PushMove(0, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
      RunFrames();
    }
    Shared<Input>().PushUp(0, to);
    RunFrames(2);
  }

  void Note(std::string entry) { mNotes.push_back(std::move(entry)); }
  // Taking the notes also empties the list, so each check sees just what happened since the one
  // before.
  std::vector<std::string> TakeNotes() { return std::exchange(mNotes, {}); }

  std::shared_ptr<Atlas> mAtlas = FourColours();
  Tracked mOwner;
  std::vector<std::string> mNotes;
};

TEST_F(Touches, UiHearsTheTouchBeforeTheGesturesAndRecordsWhatItHit) {
  AddButton("button", {0, 0});
  const auto gestures = SceneObject::Create("gestures");
  gestures->AddComponent<FingerDownDetector>()->onFingerDown.Add(&mOwner, [this](const FingerDownEvent&) {
    Note(Shared<UiTouches>().LastTouchHitUi() ? "finger on ui" : "finger on scene");
  });
  gestures->AddComponent<TapRecognizer>()->onGesture.Add(&mOwner, [this](const TapGesture&) { Note("tap"); });

  Tap({100, 50});
  // The gesture's listener already reads the result of the UI's hit test, so the UI must handle
  // the touch first. If the order were swapped, the detector would report the hit of an earlier
  // touch.
  EXPECT_THAT(TakeNotes(), ElementsAre("button down", "finger on ui", "button up", "button click", "tap"));
  EXPECT_EQ(Shared<UiTouches>().LastHit()->Name(), "button");

  Tap({10, 90});
  EXPECT_THAT(TakeNotes(), ElementsAre("finger on scene", "tap"));
  // A touch that misses clears the last hit, so the button from the earlier tap is not reported
  // again.
  EXPECT_FALSE(Shared<UiTouches>().LastHit());

  // Fingers that land together are a gesture, and press nothing.
  Shared<Input>().PushDown(0, {95, 50});
  Shared<Input>().PushDown(1, {105, 50});
  RunFrames();
  Shared<Input>().PushUp(0, {95, 50});
  Shared<Input>().PushUp(1, {105, 50});
  RunFrames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("finger on ui", "finger on ui"));
}

TEST_F(Touches, DragOnAnIconScrollsItsPanelAndIsNoClick) {
  const auto panelObject = Add("Panel");
  auto panel = panelObject->AddComponent<Panel>();
  panel->SetClipSize({768, 384});
  panelObject->AddComponent<ScrollView>();
  AddButton("top", {0, 0}, panelObject->Trans());
  AddButton("bottom", {0, -768}, panelObject->Trans());

  // The finger climbs 20 pixels, one in each frame, which is 20 * 7.68 = 153.6 units. The button
  // hears the press and the release, but the scroll view has claimed the drag, so no click
  // follows.
  Drag({100, 50}, {100, 70}, 20);
  EXPECT_THAT(TakeNotes(), ElementsAre("top down", "top up"));
  // It follows the finger, then coasts a little.
  EXPECT_GE(panel->Trans().LocalPosition().y, 20 * 7.68f - 0.5f);
  RunSeconds(2);
  const float coasted = panel->Trans().LocalPosition().y;
  EXPECT_LT(coasted, 30 * 7.68f);
  // The clip offset runs against the panel's position, which keeps the window in place on the
  // screen while the content moves.
  EXPECT_NEAR(panel->ClipOffset().y, -coasted, 0.01f);

  // A drag beyond the end of the content springs back to it.
  const Vec2 top = PixelOf({0, coasted - 60});
  Drag(top, top - Vec2(0, 40));
  RunSeconds(2);
  EXPECT_NEAR(panel->Trans().LocalPosition().y, 0, 0.05f);
  EXPECT_THAT(TakeNotes(), ElementsAre("top down", "top up"));

  // Without a scroll view nobody takes the drag, and the finger that strays but stays on the button clicks.
  panelObject->GetComponent<ScrollView>()->SetEnabled(false);
  // The finger moves 10 pixels and stays within the button's 25.
  Drag({95, 50}, {105, 52});
  EXPECT_THAT(TakeNotes(), ElementsAre("top down", "top up", "top click"));
}

TEST_F(Touches, PickingPassesOverWhatIsClippedTransparentOrSwitchedOff) {
  const auto panelObject = Add("Panel");
  panelObject->AddComponent<Panel>()->SetClipSize({384, 384});
  // The panel's window ends 192 units from the middle and this button begins at 300 - 96 = 204, so
  // it lies wholly outside.
  AddButton("clipped", {300, 0}, panelObject->Trans());
  auto hidden = AddButton("hidden", {-300, 0});
  hidden->GetComponent<Sprite>()->SetAlpha(0);
  Tap({100 + 300 / 7.68f, 50});
  Tap({100 - 300 / 7.68f, 50});
  EXPECT_THAT(TakeNotes(), IsEmpty());

  // A canvas group that lets pointers through, a camera's event mask and its input switch shut the UI off.
  auto button = AddButton("button", {0, 0});
  auto group = button->Object().AddComponent<CanvasGroup>();
  // Each switch is set back before the next is tried, so each silent tap tests one of them. The
  // last tap shows that the button works once all are open again.
  group->blocksPointers = false;
  Tap({100, 50});
  group->blocksPointers = true;
  mCamera->eventMask = 0;
  Tap({100, 50});
  mCamera->eventMask = kAllLayers;
  mCamera->GetComponent<UiCamera>()->takesInput = false;
  Tap({100, 50});
  EXPECT_THAT(TakeNotes(), IsEmpty());
  mCamera->GetComponent<UiCamera>()->takesInput = true;
  Tap({100, 50});
  EXPECT_THAT(TakeNotes(), ElementsAre("button down", "button up", "button click"));
}

TEST_F(Touches, TouchableUiListsWhatAFingerCanReachAndWhere) {
  AddButton("open", {-300, 0});
  AddButton("under", {300, 0});
  AddButton("cover", {300, 0})->GetComponent<Sprite>()->SetDepth(1);
  // The cover no longer listens, but its collider still lies over the button below. Neither can be
  // reached, so just the open one is listed.
  FindObject("cover")->GetComponent<TouchEvents>()->SetEnabled(false);
  std::vector<std::string> names;
  for (const Touchable& touchable : TouchableUi()) names.push_back(touchable.object->Name());
  EXPECT_THAT(names, ElementsAre("open"));
  EXPECT_TRUE(IsNear(Vec3(TouchableUi().front().screenPoint, 0), {100 - 300 / 7.68f, 50, 0}, 0.01f));
}

TEST_F(Touches, ClickReachesEveryListenerThatWasEnabledWhenItCame) {
  auto first = AddButton("button", {0, 0});
  auto second = first->Object().AddComponent<TouchEvents>();
  // The first listener switches off the second in the middle of a click. The receivers are settled
  // when the click comes, so the second still hears this one and misses the next.
  first->onClick.Add(&mOwner, [&] { second->SetEnabled(false); });
  second->onClick.Add(&mOwner, [this] { Note("second click"); });
  Tap({100, 50});
  EXPECT_THAT(TakeNotes(), ElementsAre("button down", "button up", "button click", "second click"));
  Tap({100, 50});
  EXPECT_THAT(TakeNotes(), ElementsAre("button down", "button up", "button click"));
}

TEST_F(Touches, CanvasButtonClicksOnlyWhileItsGroupIsInteractable) {
  const auto object = Add("raw image");
  object->AddComponent<RawImage>()->SetSizesCollider(true);
  auto button = object->AddComponent<CanvasButton>();
  int clicks = 0;
  button->onClick.Add(&mOwner, [&] { ++clicks; });
  Tap({100, 50});
  auto group = object->AddComponent<CanvasGroup>();
  group->interactable = false;
  Tap({100, 50});
  EXPECT_EQ(clicks, 1);
  object->AddComponent<Canvas>();
  // The scale is the screen's height over the 768 units of the UI: 100 / 768 = 0.13 pixels to the
  // unit.
  EXPECT_FLOAT_EQ(object->GetComponent<Canvas>()->ScaleFactor(), 100.f / 768);
}

class SliderTouches : public Touches {
 protected:
  SliderTouches() {
    const auto object = Add("Slider");
    auto track = object->AddComponent<Sprite>();
    track->SetSpriteAtlas(mAtlas);
    track->SetSpriteName("white");
    // The track of 768 units is 100 pixels wide and runs from pixel 50 to 150, so a finger at 125
    // stands for (125 - 50) / 100 = 0.75.
    track->SetSize({768, 96});
    track->SetSizesCollider(true);
    mSlider = object->AddComponent<Slider>();
    mSlider->onChange.Add(&mOwner, [this] { Note(fmt::format("change {}", mSlider->Value())); });
    mSlider->onDragFinished.Add(&mOwner, [this] { Note("finished"); });
  }

  Ref<Slider> mSlider;
};

TEST_F(SliderTouches, ChangesAtOnceAndFinishesAtEveryRelease) {
  // A slider made this way stays silent when it starts.
  RunFrames();
  EXPECT_THAT(TakeNotes(), IsEmpty());

  Shared<Input>().PushDown(0, {125, 50});
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("change 0.75"));
  Shared<Input>().PushUp(0, {125, 50});
  RunFrames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("finished"));

  // A press that leaves the value as it is still finishes; a drag changes as it goes, beyond the end too.
  Drag({125, 50}, {175, 50}, 2);
  EXPECT_THAT(TakeNotes(), ElementsAre("change 1", "finished"));
  // Setting the value in code reports the change at once, without a frame, and doesn't count as a
  // finished drag.
  mSlider->SetValue(0.25f);
  EXPECT_THAT(TakeNotes(), ElementsAre("change 0.25"));
}

TEST_F(SliderTouches, TheColourSliderAloneAlsoChangesWhenItStarts) {
  const auto object = Add("Colour slider");
  object->AddComponent<Sprite>();
  auto colour = object->AddComponent<Slider>();
  Build(R"({"name": "Colour", "components": {"Sprite": {}, "Slider": {"changesAtStart": true}}})");
  colour->onChange.Add(&mOwner, [this] { Note("plain change"); });
  const auto built = FindObject("Colour")->GetComponent<Slider>();
  // The listeners are added before the first frame runs, since that is when the change at the
  // start is sent.
  built->onChange.Add(&mOwner, [this] { Note("colour change"); });
  RunFrames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("colour change"));
}

}  // namespace
}  // namespace glimmora
