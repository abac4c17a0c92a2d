#pragma once

#include "engine/input/Input.h"

namespace glimmora {

// Plays a mouse as fingers: the left button is one finger, the right button two side by side, the wheel a pinch.
// Points are pixels of the game's screen from the bottom left.
class MouseFingers final : public Tracked {
 public:
  enum class Button { Left, Right };

  MouseFingers();

  void Press(Button button, Vec2 position);
  void Move(Vec2 position);
  void Release(Button button, Vec2 position);
  // Positive notches, away from the player, spread the fingers.
  void Wheel(float notches, Vec2 position);

 private:
  enum class Hand { Lifted, OneFinger, TwoFingers, Pinch };

  void Lower(Hand hand, Vec2 position);
  void Lift();
  void PushFingers(void (Input::*push)(int, Vec2)) const;
  void GlidePinch();

  Hand mHand = Hand::Lifted;
  Vec2 mCenter{0};
  float mGap = 0;
  float mGapToGo = 0;
  float mRestSeconds = 0;
};

}  // namespace glimmora
