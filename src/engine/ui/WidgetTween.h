#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

// Moves a value between two ends for as long as it is enabled. One that plays once disables itself at its end.
class WidgetTween : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  // Goes on from where it is; from the beginning when it has ended.
  void PlayForward();
  // Shows the first value.
  void ResetToBeginning();
  void Describe(Fields& fields) override;

  Style style = Style::Once;
  Ease ease = Ease::Linear;
  float duration = 1;
  float delay = 0;
  Event<> onFinished;

 protected:
  void OnWake() override { RunDuring(Phase::Tweens, &WidgetTween::Step); }
  // One that has played once starts again.
  void OnEnable() override;
  // The weight may overshoot.
  virtual void Show(float weight) = 0;

 private:
  void Step();

  float mWaited = 0;
  // In durations.
  float mProgress = 0;
};

// Tints the widget on its object; of a panel, it sets the alpha.
class ColorTween final : public WidgetTween {
 public:
  void Describe(Fields& fields) override;

  Color from = kWhite;
  Color to = kWhite;

 private:
  void Show(float weight) override;
};

// A tween of the object's local scale, position or Euler angles.
class VectorTween : public WidgetTween {
 public:
  void Describe(Fields& fields) override;

  Vec3 from;
  Vec3 to;

 protected:
  VectorTween(Vec3 rest, void (Transform::*setter)(Vec3)) : from(rest), to(rest), mSetter(setter) {}

 private:
  void Show(float weight) override { (Trans().*mSetter)(from + (to - from) * weight); }

  void (Transform::*mSetter)(Vec3);
};

class ScaleTween final : public VectorTween {
 public:
  ScaleTween() : VectorTween(kOne, &Transform::SetLocalScale) {}
};

class PositionTween final : public VectorTween {
 public:
  PositionTween() : VectorTween(kZero, &Transform::SetLocalPosition) {}
};

class RotationTween final : public VectorTween {
 public:
  RotationTween() : VectorTween(kZero, &Transform::SetLocalEuler) {}
};

// Plays all the tweens on its object and below it together.
class TweenPlayer final : public Component {
 public:
  // From their beginnings.
  void PlayForward();
};

}  // namespace glimmora
