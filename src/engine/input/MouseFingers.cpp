/*
 * Turns mouse input into pushes of one or two fingers on the shared Input. The hand's state
 * decides what counts: a press or a wheel turn lowers fingers, and while a button holds them down,
 * the other button and the wheel are ignored. The wheel only adds to a distance still to go, which
 * GlidePinch plays out frame by frame. A press during a pinch lifts its fingers first, so Input
 * gets their release before the new touch.
 */
#include "engine/input/MouseFingers.h"

#include <cmath>

namespace glimmora {
namespace {

// Touch screens number their fingers from 0.
constexpr int kFirstFinger = -1;
constexpr int kSecondFinger = -2;

// Distances are in touch slops, so that they grow with the screen.
constexpr float kSideBySideGap = 2;
constexpr float kPinchGap = 40;
constexpr float kGapPerNotch = 2.5f;
constexpr float kGlidePerSecond = 20;
constexpr float kRestBeforeLifting = 0.25f;

}  // namespace

MouseFingers::MouseFingers() { World::Current().During(Phase::Requests).Add(this, &MouseFingers::GlidePinch); }

void MouseFingers::Press(Button button, Vec2 position) {
  if (mHand == Hand::Pinch) Lift();
  if (mHand == Hand::Lifted) Lower(button == Button::Left ? Hand::OneFinger : Hand::TwoFingers, position);
}

void MouseFingers::Move(Vec2 position) {
  if (mHand != Hand::OneFinger && mHand != Hand::TwoFingers) return;
  mCenter = position;
  PushFingers(&Input::PushMove);
}

void MouseFingers::Release(Button button, Vec2 position) {
  if (mHand != (button == Button::Left ? Hand::OneFinger : Hand::TwoFingers)) return;
  Move(position);
  Lift();
}

void MouseFingers::Wheel(float notches, Vec2 position) {
  if (mHand == Hand::Lifted) Lower(Hand::Pinch, position);
  if (mHand != Hand::Pinch) return;
  mGapToGo += notches * kGapPerNotch * TouchSlop();
  mRestSeconds = 0;
}

void MouseFingers::Lower(Hand hand, Vec2 position) {
  mHand = hand;
  mCenter = position;
  mGap = hand == Hand::OneFinger ? 0 : (hand == Hand::Pinch ? kPinchGap : kSideBySideGap) * TouchSlop();
  mGapToGo = 0;
  PushFingers(&Input::PushDown);
}

void MouseFingers::Lift() {
  PushFingers(&Input::PushUp);
  mHand = Hand::Lifted;
}

void MouseFingers::PushFingers(void (Input::*push)(int, Vec2)) const {
  auto& input = Shared<Input>();
  const Vec2 reach(mGap / 2, 0);
  (input.*push)(kFirstFinger, mCenter - reach);
  if (mHand != Hand::OneFinger) (input.*push)(kSecondFinger, mCenter + reach);
}

// A wheel turns in jerks; the fingers follow it smoothly and lift once it rests.
void MouseFingers::GlidePinch() {
  if (mHand != Hand::Pinch) return;
  // The share depends on the time passed, not on the frame rate: 0.05 s covers 1 - e^-1, about 63%
  // of what is left, whether in one frame or in two.
  const float step = mGapToGo * (1 - std::exp(-kGlidePerSecond * FrameTime()));
  mGapToGo -= step;
  // Below zero the two fingers would change sides and their distance would grow again.
  mGap = std::max(mGap + step, 0.f);
  PushFingers(&Input::PushMove);
  mRestSeconds += FrameTime();
  if (mRestSeconds > kRestBeforeLifting) Lift();
}

}  // namespace glimmora
