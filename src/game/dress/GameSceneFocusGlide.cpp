/*
 * Glides the scene's content root to a given height, depth and scale while turning the character
 * to an angle. FocusSceneContent drives the glide frame by frame through Step, then sets the exact
 * targets. mRunning counts the glides under way, and mForceStop ends one early.
 */
#include "game/dress/GameSceneFocusGlide.h"

#include <algorithm>

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "engine/core/ScopeExit.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

namespace {

constexpr float kSecondsPerUnit = 0.25f;
constexpr float kDegreesPerSecond = 90;
constexpr float kShortestGlide = 1;
constexpr float kLongestGlide = 2;

}  // namespace

float GameSceneFocusGlide::FocusDuration(Vec3 positionChange, Vec3 scaleChange, float turnDegrees) {
  // A move of 4 units with a 45 degree turn and no scaling takes 0.25 * 4 + 45 / 90 = 1.5 seconds.
  // No change at all still takes 1 second.
  const float seconds = kSecondsPerUnit * glm::length(positionChange) + glm::length(scaleChange) +
                        std::abs(turnDegrees) / kDegreesPerSecond;
  return std::clamp(seconds, kShortestGlide, kLongestGlide);
}

void GameSceneFocusGlide::TurnCharacter(float angle) const {
  if (!mCharacter) return;
  const Vec3 euler = mCharacter->LocalEuler();
  mCharacter->SetLocalEuler({euler.x, angle, euler.z});
}

void GameSceneFocusGlide::Step(Vec3 position, Vec3 scale, float& angle, float target, float share) const {
  // The root's own x is kept, so a glide does not undo sideways movement made by others.
  position.x = mRoot->LocalPosition().x;
  // Each step starts from the current value while the share grows, so the motion is not linear:
  // shares of 0.25, 0.5, 0.75 and 1 leave 75, 37.5, about 9 and 0 percent of the way.
  mRoot->SetLocalPosition(Lerp(mRoot->LocalPosition(), position, share));
  mRoot->SetLocalScale(Lerp(mRoot->LocalScale(), scale, share));
  angle = Lerp(angle, target, share);
  TurnCharacter(angle);
  FitView();
}

Routine GameSceneFocusGlide::FocusSceneContent(Vec3 pPosition, Vec3 pScale, float pCharacterAngle, float pDuration) {
  // Waiting comes before this glide adds itself to mRunning, so it does not count among those it
  // waits for.
  if (mStopsRunning) {
    Stop();
    while (IsFocusing()) co_await NextFrame();
  }
  if (!mRoot) co_return;
  ++mRunning;
  // Counted down however the glide ends, also when its scene goes.
  const ScopeExit ended([this] { --mRunning; });
  pPosition.x = mRoot->LocalPosition().x;
  float angle = ZuliGlobalDefs::WrapAngle(mCharacter ? mCharacter->LocalEuler().y : 0);
  const float target = ZuliGlobalDefs::WrapAngle(pCharacterAngle);
  // A negative duration asks for one fitted to the change; zero skips the loop and applies the
  // targets at once.
  if (pDuration < 0) {
    pDuration = FocusDuration(pPosition - mRoot->LocalPosition(), pScale - mRoot->LocalScale(),
                              ZuliGlobalDefs::WrapAngle(target - angle));
  }
  for (float t = 0; t < pDuration;) {
    co_await EndOfFrame();
    if (!mRoot) break;
    t += FrameTime();
    Step(pPosition, pScale, angle, target, t / pDuration);
    if (mForceStop) {
      // The request is used up here, and the early return leaves the content where the last step
      // put it.
      mForceStop = false;
      co_return;
    }
  }
  if (mRoot) {
    const Vec3 place = mRoot->LocalPosition();
    mRoot->SetLocalPosition({place.x, pPosition.y, pPosition.z});
    mRoot->SetLocalScale(pScale);
    TurnCharacter(target);
    FitView();
  }
}

}  // namespace glimmora
