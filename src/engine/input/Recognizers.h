#pragma once

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"

// Every recogniser is exclusive: it follows one gesture at a time, made with exactly its number of fingers.
namespace glimmora {

// Feeds the recognisers on its object, after the UI has seen the touches. Swipes come last.
class GestureRoot final : public Component {
 protected:
  void OnWake() override;

 private:
  void Feed();
};

// Follows a fixed number of fingers. It adds a `GestureRoot` to an object that has none.
class Recognizer : public Component {
 public:
  void SetRequiredFingerCount(int count) { mRequiredFingerCount = count; }
  void Describe(Fields& fields) override;

 protected:
  // The fingers, taken together.
  struct Touch {
    Vec2 Move() const { return position - startPosition; }

    Vec2 startPosition{0};
    Vec2 position{0};
    Vec2 motion{0};
    // The distance from the first finger to the last.
    float startGap = 0;
    float gap = 0;
    float seconds = 0;
    // Whether it has ever been further than the slop from its start.
    bool strayed = false;
  };

  void OnWake() override;
  void OnDisable() override { mTouch.reset(); }

  virtual void Begin(const Touch& /*touch*/) {}
  // Every later frame of the touch.
  virtual void Continue(const Touch& /*touch*/) {}
  // `lifted` is false when the touch was cancelled or another finger joined.
  virtual void End(const Touch& /*touch*/, bool /*lifted*/) {}

 private:
  friend class GestureRoot;

  virtual void Feed(const std::vector<Finger>& fingers);

  int mRequiredFingerCount = 1;
  std::optional<Touch> mTouch;
};

class TapRecognizer final : public Recognizer {
 public:
  Event<const TapGesture&> onGesture;

 private:
  void End(const Touch& touch, bool lifted) override;
};

class LongPressRecognizer final : public Recognizer {
 public:
  Event<const LongPressGesture&> onGesture;

 private:
  void Begin(const Touch& /*touch*/) override { mRaised = false; }
  void Continue(const Touch& touch) override;

  bool mRaised = false;
};

// Updates come in the frames in which the fingers move.
class DragRecognizer final : public Recognizer {
 public:
  Event<const DragGesture&> onGesture;

 private:
  void Begin(const Touch& /*touch*/) override { mDragging = false; }
  void Continue(const Touch& touch) override;
  void End(const Touch& touch, bool lifted) override;

  bool mDragging = false;
};

class PinchRecognizer final : public Recognizer {
 public:
  PinchRecognizer() { SetRequiredFingerCount(2); }

  Event<const PinchGesture&> onGesture;

 private:
  void Begin(const Touch& /*touch*/) override { mReportedGap.reset(); }
  void Continue(const Touch& touch) override;
  void End(const Touch& touch, bool lifted) override;

  std::optional<float> mReportedGap;
};

// A quick stroke, reported when the finger lifts.
class SwipeRecognizer final : public Recognizer {
 public:
  Event<const SwipeGesture&> onGesture;

 private:
  void Begin(const Touch& /*touch*/) override { mVelocity = Vec2(0); }
  void Continue(const Touch& touch) override;
  void End(const Touch& touch, bool lifted) override;

  Vec2 mVelocity{0};
};

// Reports every finger that comes down, however many there are.
class FingerDownDetector final : public Recognizer {
 public:
  Event<const FingerDownEvent&> onFingerDown;

 private:
  void Feed(const std::vector<Finger>& fingers) override;
};

// Reports in every frame that a finger is down, as a run of moving or of keeping still.
class FingerMotionDetector final : public Recognizer {
 public:
  Event<const FingerMotionEvent&> onFingerMove;
  Event<const FingerMotionEvent&> onFingerStationary;

 private:
  void Begin(const Touch& touch) override;
  void Continue(const Touch& touch) override;
  void End(const Touch& touch, bool lifted) override;
  void Report(GesturePhase phase, const Touch& touch);

  bool mMoving = false;
};

}  // namespace glimmora
