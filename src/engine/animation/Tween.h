#pragma once

#include <functional>

#include "engine/animation/Ease.h"
#include "engine/core/SceneObject.h"

// Changes over time that code asks for. A new tween replaces a running one of its kind on that object, stands still
// while the object is inactive and dies with it.
//
//   MoveTo(pen, rest, Space::Local, 0.5f, Ease::OutQuad).onDone.Add(this, &Station::OnPenAtRest);
namespace glimmora {

enum class Space { World, Local };

inline constexpr Ease kDefaultEase = Ease::OutExpo;

// A tween that was just started. The reference is for setting it up, not for keeping.
struct Tween {
  // Also sends `message` to the object's components when it arrives, for as long as the object lives.
  void SendWhenDone(const Ref<SceneObject>& receiver, std::string message);

  // Raised once, when it arrives; not when it is replaced or stopped.
  Event<> onDone;
  // The object faces this throughout.
  Ref<Transform> lookAt;
};

Tween& MoveTo(const Ref<Transform>& mover, Vec3 position, Space space, float seconds, Ease ease = kDefaultEase);
// Starts on the first point and walks the curve through them at even speed, before the ease is applied.
Tween& MoveAlong(const Ref<Transform>& mover, std::vector<Vec3> points, Space space, float seconds,
                 Ease ease = kDefaultEase);
Tween& RotateTo(const Ref<Transform>& mover, Vec3 degrees, Space space, float seconds, Ease ease = kDefaultEase);
Tween& ScaleTo(const Ref<Transform>& mover, Vec3 scale, float seconds, Ease ease = kDefaultEase);
// Calls `apply` once a frame, for as long as `owner` lives.
Tween& TweenValue(Component& owner, float from, float to, float seconds, Ease ease, std::function<void(float)> apply);

void StopTweens(const Ref<Transform>& mover);
void PauseTweens(const Ref<Transform>& mover, bool paused);

// One frame of a critically damped approach that arrives in about `seconds`. The target may change between frames.
void ApproachPosition(const Ref<Transform>& mover, Vec3 position, float seconds);
void ApproachRotation(const Ref<Transform>& mover, Quat rotation, float seconds);
void ApproachLookAt(const Ref<Transform>& mover, Vec3 point, float seconds);

}  // namespace glimmora
