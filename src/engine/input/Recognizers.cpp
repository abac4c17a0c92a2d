/*
 * Turns the game's fingers into taps, long presses, drags, pinches, swipes and plain finger
 * reports. In frames with fingers, GestureRoot hands their list to the enabled recognisers on its
 * object, and Recognizer::Feed boils it down to a Touch: Begin when a finger comes down and the
 * count fits, Continue while that lasts, End once the count changes or a finger ends. The
 * subclasses judge that Touch and raise their events; FingerDownDetector alone reads the list
 * itself. State that a subclass keeps is reset in Begin, not in End.
 */
#include "engine/input/Recognizers.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"

namespace glimmora {
namespace {

// Taps and long presses share this limit, so a touch of 0.9 s can only be the one and a touch of 1
// s only the other.
constexpr float kLongPressSeconds = 1;
// In touch slops, and touch slops a second.
constexpr float kShortestSwipe = 4;
constexpr float kSlowestSwipe = 40;
// A swipe's speed is that of about its last tenth of a second.
constexpr float kVelocitySeconds = 0.1f;

Vec2 CenterOf(const std::vector<Finger>& fingers) {
  Vec2 sum(0);
  for (const Finger& finger : fingers) sum += finger.position;
  return sum / static_cast<float>(fingers.size());
}

float GapOf(const std::vector<Finger>& fingers) {
  return glm::distance(fingers.front().position, fingers.back().position);
}

bool AnyIs(const std::vector<Finger>& fingers, Finger::State state) {
  return std::ranges::find(fingers, state, &Finger::state) != fingers.end();
}

SwipeDirection DirectionOf(Vec2 move) {
  if (std::abs(move.x) >= std::abs(move.y)) return move.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  return move.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

}  // namespace

void GestureRoot::OnWake() { RunDuring(Phase::Gestures, &GestureRoot::Feed); }

void GestureRoot::Feed() {
  const auto& fingers = Shared<Input>().Fingers();
  if (fingers.empty()) return;
  auto recognizers = Object().GetComponents<Recognizer>();
  std::stable_partition(recognizers.begin(), recognizers.end(),
                        [](const auto& one) { return !one.template As<SwipeRecognizer>(); });
  for (const auto& recognizer : recognizers) {
    // Listeners run inside this loop and may disable or destroy a recogniser whose turn is still
    // to come.
    if (recognizer && recognizer->IsActiveAndEnabled()) recognizer->Feed(fingers);
  }
}

void Recognizer::Describe(Fields& fields) { fields.Add("requiredFingerCount", mRequiredFingerCount); }

void Recognizer::OnWake() { Object().GetOrAddComponent<GestureRoot>(); }

void Recognizer::Feed(const std::vector<Finger>& fingers) {
  const bool fits = std::ssize(fingers) == mRequiredFingerCount;
  const bool ends = std::ranges::any_of(fingers, &Finger::Ended);
  if (!mTouch) {
    // Only a finger that comes down begins a touch: the one that is left over from a pinch is no tap.
    if (!fits || ends || !AnyIs(fingers, Finger::State::Down)) return;
    const Vec2 center = CenterOf(fingers);
    mTouch = Touch{.startPosition = center, .position = center, .startGap = GapOf(fingers), .gap = GapOf(fingers)};
    // Passes a copy, since a listener that disables this recogniser empties mTouch during the
    // call.
    Begin(Touch(*mTouch));
  } else if (!fits || ends) {
    // This is the touch as of the frame before; the centre of a changed set of fingers would jump.
    const Touch last = *std::exchange(mTouch, std::nullopt);
    End(last, AnyIs(fingers, Finger::State::Up));
  } else {
    mTouch->motion = CenterOf(fingers) - mTouch->position;
    mTouch->position = CenterOf(fingers);
    mTouch->gap = GapOf(fingers);
    mTouch->seconds += FrameTime();
    mTouch->strayed |= glm::length(mTouch->Move()) > TouchSlop();
    Continue(Touch(*mTouch));
  }
}

// A finger that was held as long as a long press is no tap.
void TapRecognizer::End(const Touch& touch, bool lifted) {
  if (lifted && !touch.strayed && touch.seconds < kLongPressSeconds) onGesture.Raise({touch.position});
}

void LongPressRecognizer::Continue(const Touch& touch) {
  // The exchange comes last, so the flag is set only once the other tests have passed.
  if (touch.strayed || touch.seconds < kLongPressSeconds || std::exchange(mRaised, true)) return;
  onGesture.Raise({touch.position});
}

void DragRecognizer::Continue(const Touch& touch) {
  if (mDragging) {
    if (touch.motion == Vec2(0)) return;
    onGesture.Raise({GesturePhase::Updated, touch.position, touch.startPosition, touch.motion});
  } else if (touch.strayed && glm::length(touch.Move()) > std::abs(touch.gap - touch.startGap)) {
    // The centre has moved further than the gap has changed: with two fingers, 30 pixels against
    // 20 start a drag, while 20 against 30 do not.
    mDragging = true;
    onGesture.Raise({GesturePhase::Started, touch.position, touch.startPosition, touch.Move()});
  }
}

void DragRecognizer::End(const Touch& touch, bool /*lifted*/) {
  if (mDragging) onGesture.Raise({GesturePhase::Ended, touch.position, touch.startPosition, Vec2(0)});
}

void PinchRecognizer::Continue(const Touch& touch) {
  // With a slop of 10, a start gap of 100 and a centre that stays put, a gap of 108 is silent, 115
  // starts with a delta of 15, and 118 updates with 3.
  const float delta = touch.gap - mReportedGap.value_or(touch.startGap);
  const bool running = mReportedGap.has_value();
  if (running ? delta == 0 : std::abs(delta) <= std::max(TouchSlop(), glm::length(touch.Move()))) return;
  mReportedGap = touch.gap;
  onGesture.Raise({running ? GesturePhase::Updated : GesturePhase::Started, touch.position, delta});
}

void PinchRecognizer::End(const Touch& touch, bool /*lifted*/) {
  if (mReportedGap) onGesture.Raise({GesturePhase::Ended, touch.position, 0});
}

void SwipeRecognizer::Continue(const Touch& touch) {
  // A running mean in which a frame of 0.02 s counts for a fifth, so a finger that rests before it
  // lifts loses speed with each frame.
  if (FrameTime() > 0) mVelocity = Lerp(mVelocity, touch.motion / FrameTime(), FrameTime() / kVelocitySeconds);
}

void SwipeRecognizer::End(const Touch& touch, bool lifted) {
  const Vec2 move = touch.Move();
  if (!lifted || glm::length(move) < kShortestSwipe * TouchSlop()) return;
  // Only speed along the whole stroke counts, so one that turns back at its end is no swipe.
  const float speed = glm::dot(mVelocity, glm::normalize(move));
  if (speed < kSlowestSwipe * TouchSlop()) return;
  onGesture.Raise({touch.position, touch.startPosition, move, speed, DirectionOf(move)});
}

void FingerDownDetector::Feed(const std::vector<Finger>& fingers) {
  for (const Finger& finger : fingers) {
    if (finger.state == Finger::State::Down) onFingerDown.Raise({finger.position});
  }
}

void FingerMotionDetector::Begin(const Touch& touch) {
  mMoving = false;
  Report(GesturePhase::Started, touch);
}

void FingerMotionDetector::Continue(const Touch& touch) {
  const bool moving = touch.motion != Vec2(0);
  if (moving == mMoving) return Report(GesturePhase::Updated, touch);
  // The old run has to end before mMoving flips, as Report picks the event by it.
  Report(GesturePhase::Ended, touch);
  mMoving = moving;
  Report(GesturePhase::Started, touch);
}

void FingerMotionDetector::End(const Touch& touch, bool /*lifted*/) { Report(GesturePhase::Ended, touch); }

void FingerMotionDetector::Report(GesturePhase phase, const Touch& touch) {
  (mMoving ? onFingerMove : onFingerStationary).Raise({phase, touch.position});
}

}  // namespace glimmora
