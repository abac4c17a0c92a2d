#pragma once

#include <functional>

#include "engine/core/SceneObject.h"

namespace glimmora {

// Glides a root into a category's close-up, never sideways, while it turns the character on it toward an angle.
// The routine belongs to the scene that owns the glide.
class GameSceneFocusGlide {
 public:
  // How the view is kept inside its bounds after each step.
  using Fit = std::function<void()>;

  // A negative duration takes one from the way to go: a second at least, two at most.
  static float FocusDuration(Vec3 positionChange, Vec3 scaleChange, float turnDegrees);

  // A glide that waits for the running one to stop first, or that runs beside it.
  GameSceneFocusGlide(bool stopsRunningGlide, Fit fit) : mStopsRunning(stopsRunningGlide), mFit(std::move(fit)) {}

  void SetTargets(const Ref<Transform>& root, const Ref<Transform>& character) {
    mRoot = root;
    mCharacter = character;
  }
  bool IsFocusing() const { return mRunning > 0; }
  // The running glide ends after its next step.
  void Stop() {
    if (IsFocusing()) mForceStop = true;
  }

  Routine FocusSceneContent(Vec3 pPosition, Vec3 pScale, float pCharacterAngle, float pDuration);

 private:
  // One step toward the targets by the share of the way that time has made.
  void Step(Vec3 position, Vec3 scale, float& angle, float target, float share) const;
  void TurnCharacter(float angle) const;
  void FitView() const {
    if (mFit) mFit();
  }

  bool mStopsRunning;
  Fit mFit;
  Ref<Transform> mRoot;
  Ref<Transform> mCharacter;
  int mRunning = 0;
  bool mForceStop = false;
};

}  // namespace glimmora
