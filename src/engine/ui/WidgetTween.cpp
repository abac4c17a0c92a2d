/*
 * Steps a progress value in the `Tweens` phase, shapes it by style and ease, and hands the weight
 * to the subclass's `Show`. Being enabled is what makes a tween run.
 */
#include "engine/ui/WidgetTween.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace glimmora {

void WidgetTween::PlayForward() {
  if (style == Style::Once && mProgress >= 1) {
    mProgress = 0;
    mWaited = 0;
  }
  SetEnabled(true);
}

void WidgetTween::ResetToBeginning() {
  mProgress = 0;
  mWaited = 0;
  Show(Eased(ease, 0));
}

void WidgetTween::Describe(Fields& fields) {
  fields.Add("style", style);
  fields.Add("ease", ease);
  fields.Add("duration", duration);
  fields.Add("delay", delay);
}

void WidgetTween::OnEnable() {
  if (style == Style::Once && mProgress >= 1) {
    mProgress = 0;
    mWaited = 0;
  }
}

void WidgetTween::Step() {
  if (mWaited < delay) {
    // The frame that uses up the delay does not move yet: with a delay of 0.1 and frames of 0.04,
    // the fourth moves first.
    mWaited += FrameTime();
    return;
  }
  mProgress = duration > 0 ? mProgress + FrameTime() / duration : 1;
  float share = 0;
  switch (style) {
    case Style::Once:
      share = std::min(mProgress, 1.f);
      break;
    case Style::Loop:
      // Progress 2.3 gives 0.3.
      share = mProgress - std::floor(mProgress);
      break;
    case Style::PingPong:
      // There and back in two durations: progress 0.25 gives 0.25, and 1.25 gives 0.75.
      share = 1 - std::abs(std::fmod(mProgress, 2.f) - 1);
      break;
  }
  Show(Eased(ease, share));
  if (style == Style::Once && mProgress >= 1) {
    // Disabled before the event, so that a handler may call `PlayForward` and have it last.
    SetEnabled(false);
    onFinished.Raise();
  }
}

void ColorTween::Describe(Fields& fields) {
  WidgetTween::Describe(fields);
  fields.Add("from", from);
  fields.Add("to", to);
}

void ColorTween::Show(float weight) {
  const Color color = Color::From(from.AsVec4() + (to.AsVec4() - from.AsVec4()) * weight);
  if (const auto widget = GetComponent<Widget>()) {
    widget->SetTint(color);
  } else if (const auto panel = GetComponent<Panel>()) {
    panel->SetAlpha(color.a);
  }
}

void VectorTween::Describe(Fields& fields) {
  WidgetTween::Describe(fields);
  fields.Add("from", from);
  fields.Add("to", to);
}

void TweenPlayer::PlayForward() {
  for (const auto& tween : GetComponentsInChildren<WidgetTween>()) {
    // Shows the first value at once, even while a delay still runs.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

}  // namespace glimmora
