/*
 * Gives star pictures random life in one of two ways, chosen once by the object's name: the lights
 * object shows one of its sprites at a time and keeps moving on to another, while other objects
 * pulse their scale tween after random pauses. Both routines loop with no end of their own.
 */
#include "game/shell/GameStarEffect.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetTween.h"

namespace glimmora {

namespace {

constexpr int kLongestPauseSeconds = 7;
constexpr float kShortestPulse = 0.5f;
constexpr float kLongestPulse = 1;
constexpr float kPulseOverlap = 0.08f;
constexpr float kBackgroundMinSize = 2;
constexpr float kBackgroundMaxSize = 2.6f;
constexpr float kShortestLight = 1;
constexpr float kLongestLight = 2.5f;
constexpr float kLightChangeSeconds = 1;

}  // namespace

void GameStarEffect::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("starMinSize", starMinSize);
  fields.Add("starMaxSize", starMaxSize);
}

void GameStarEffect::OnStart() {
  if (Object().Name() != kLightsName) {
    StartRoutine(RandomPlay());
    const auto parent = Trans().Parent();
    if (parent && parent->Object().Name() == kBackgroundPanelName) {
      starMinSize = kBackgroundMinSize;
      starMaxSize = kBackgroundMaxSize;
    }
    return;
  }
  mLeftLight = GetComponentsInChildren<Sprite>();
  if (mLeftLight.empty()) return;
  index = RandomInt(0, static_cast<int>(mLeftLight.size()));
  for (int other = 0; other < static_cast<int>(mLeftLight.size()); ++other) {
    if (other != index) mLeftLight[other]->Object().SetActive(false);
  }
  StartRoutine(RandomChange());
}

// Pulses the star's scale tween now and then, as the editor set it up.
Routine GameStarEffect::RandomPlay() {
  for (;;) {
    // The upper bound is exclusive, so the pause is a whole number of seconds from 0 to 7.
    const auto pause = static_cast<float>(RandomInt(0, kLongestPauseSeconds + 1));
    const float size = RandomFloat(starMinSize, starMaxSize);
    const auto tween = GetComponent<ScaleTween>();
    if (tween) tween->SetEnabled(false);
    co_await Seconds(pause);
    float pulse = RandomFloat(kShortestPulse, kLongestPulse);
    if (const auto pulsing = GetComponent<ScaleTween>()) {
      pulsing->duration = pulse;
      pulsing->to = Vec3(size, size, 1);
      pulsing->SetEnabled(true);
    }
    // A pulse of 0.5 waits 0.92 seconds; the next round then switches the tween off just before
    // two durations are over.
    co_await Seconds(2 * pulse - kPulseOverlap);
  }
}

// Lights another of the sprites every little while.
Routine GameStarEffect::RandomChange() {
  for (;;) {
    co_await Seconds(RandomFloat(kShortestLight, kLongestLight));
    const int count = static_cast<int>(mLeftLight.size());
    if (count >= 2) {
      // Drawing from one number fewer and stepping over the lit sprite means it is never picked
      // again at once: with four sprites and `index` 1, a draw of 0, 1 or 2 becomes 0, 2 or 3.
      int next = RandomInt(0, count - 1);
      if (next >= index) ++next;
      if (mLeftLight[index]) mLeftLight[index]->Object().SetActive(false);
      if (mLeftLight[next]) mLeftLight[next]->Object().SetActive(true);
      index = next;
    }
    co_await Seconds(kLightChangeSeconds);
  }
}

}  // namespace glimmora
