/*
 * Runs timed changes of an object's transform, or of a plain number, from a component that is
 * added to the object on first use. The starting functions capture the present state and put a
 * closure into the slot of its kind; Tweener::Advance() then feeds each slot its eased share once
 * a frame. The Approach functions use no slot: the caller repeats them every frame, and the
 * component merely keeps their speed. Pausing and stopping therefore do not touch them.
 */
#include "engine/animation/Tween.h"

#include <array>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Path.h"

namespace glimmora {
namespace {

// Summed frame times can fall a hair short of the duration, which would cost one more frame. With
// this, a tween of 0.5 s arrives from 0.4999 s on.
constexpr float kEndTolerance = 0.0001f;

// Each kind is one slot, and the slots run in this order. MoveTo and MoveAlong share Move, so
// either replaces the other.
enum class Kind { Move, Rotate, Scale, Value, Count };

struct RunningTween : Tween {
  std::function<void(float share)> apply;
  Ease ease = kDefaultEase;
  float seconds = 0;
  float elapsed = 0;
};

// A spring that closes a gap without overshooting. It remembers its speed from one frame to the next.
class Damper {
 public:
  // How far to move this frame.
  Vec3 Step(Vec3 gap, float seconds) {
    constexpr float kStiffness = 5;  // Closes 96 % of the gap in the given time.
    // A speed is only good for the next frame. After a gap in the calls it belongs to an older
    // approach and would throw the object off, so it starts again from zero.
    if (std::exchange(mFrame, FrameNumber()) < FrameNumber() - 1) mSpeed = kZero;
    if (seconds <= 0) return gap;
    const float rate = kStiffness / seconds;
    const float decay = std::exp(-rate * FrameTime());
    // This is the exact solution of the spring for one frame, not an Euler step, so long frames do
    // not make it swing or blow up.
    const Vec3 drift = (mSpeed - rate * gap) * FrameTime();
    mSpeed = (mSpeed - rate * drift) * decay;
    return gap + (drift - gap) * decay;
  }

 private:
  Vec3 mSpeed = kZero;
  int mFrame = 0;
};

// Runs the tweens of its object.
class Tweener final : public Component {
 public:
  static Tweener& Of(const Ref<Transform>& mover) { return *mover->Object().GetOrAddComponent<Tweener>(); }

  Tween& Start(Kind kind, float seconds, Ease ease, std::function<void(float)> apply) {
    auto& tween = mTweens.at(static_cast<size_t>(kind));
    // `paused` is left as it is: a tween started on a paused object waits until the pause is
    // lifted.
    tween = std::make_shared<RunningTween>(RunningTween{{}, std::move(apply), ease, seconds});
    return *tween;
  }

  void Stop() {
    mTweens = {};
    paused = false;
  }

  bool paused = false;
  Damper moving;
  Damper turning;

 private:
  void OnWake() override { RunDuring(Phase::Tweens, &Tweener::Advance); }

  void Advance() {
    for (auto& slot : mTweens) {
      // A callback may replace this tween or hide the object.
      const auto tween = slot;
      if (!tween || paused || !IsActiveAndEnabled()) continue;
      tween->elapsed += FrameTime();
      const bool arrived = tween->elapsed >= tween->seconds - kEndTolerance;
      // The slot is emptied before the callbacks run, so that a tween of the same kind started by
      // `onDone` is not wiped out. The local copy keeps this one alive until the end of the turn.
      if (arrived) slot.reset();
      // Zero seconds count as arrived at once, so the division never sees a duration of zero.
      tween->apply(Eased(tween->ease, arrived ? 1 : tween->elapsed / tween->seconds));
      // Turning comes after the move, so that the object faces the target from this frame's
      // position.
      if (tween->lookAt) Trans().LookAt(tween->lookAt->Position());
      if (arrived) tween->onDone.Raise();
    }
  }

  std::array<std::shared_ptr<RunningTween>, static_cast<size_t>(Kind::Count)> mTweens;
};

// Unlike `Lerp`, this lets an ease overshoot.
template <class T>
T Between(T from, T to, float share) {
  // At the end the target itself is returned, free of rounding from the mix.
  return share == 1 ? to : glm::mix(from, to, share);
}

void Place(Transform& mover, Vec3 position, Space space) {
  space == Space::Local ? mover.SetLocalPosition(position) : mover.SetPosition(position);
}

}  // namespace

void Tween::SendWhenDone(const Ref<SceneObject>& receiver, std::string message) {
  onDone.Add(receiver.Get(), [receiver, message = std::move(message)] {
    if (!receiver->Send(message)) LogFault("Nothing on {} takes the message {}.", receiver->Name(), message);
  });
}

Tween& MoveTo(const Ref<Transform>& mover, Vec3 position, Space space, float seconds, Ease ease) {
  const Vec3 from = space == Space::Local ? mover->LocalPosition() : mover->Position();
  return Tweener::Of(mover).Start(Kind::Move, seconds, ease,
                                  [=](float share) { Place(*mover, Between(from, position, share), space); });
}

Tween& MoveAlong(const Ref<Transform>& mover, std::vector<Vec3> points, Space space, float seconds, Ease ease) {
  const Path path(std::move(points));
  Place(*mover, path.At(0), space);
  return Tweener::Of(mover).Start(Kind::Move, seconds, ease,
                                  [=](float share) { Place(*mover, path.At(share), space); });
}

Tween& RotateTo(const Ref<Transform>& mover, Vec3 degrees, Space space, float seconds, Ease ease) {
  const Quat from = space == Space::Local ? mover->LocalRotation() : mover->Rotation();
  return Tweener::Of(mover).Start(Kind::Rotate, seconds, ease, [=](float share) {
    // slerp takes the shorter way round: from 0 to 270 degrees the object turns back by 90, and a
    // full turn of 360 does not move it.
    const Quat rotation = glm::normalize(glm::slerp(from, FromEuler(degrees), share));
    space == Space::Local ? mover->SetLocalRotation(rotation) : mover->SetRotation(rotation);
  });
}

Tween& ScaleTo(const Ref<Transform>& mover, Vec3 scale, float seconds, Ease ease) {
  const Vec3 from = mover->LocalScale();
  return Tweener::Of(mover).Start(Kind::Scale, seconds, ease,
                                  [=](float share) { mover->SetLocalScale(Between(from, scale, share)); });
}

Tween& TweenValue(Component& owner, float from, float to, float seconds, Ease ease, std::function<void(float)> apply) {
  // The slot belongs to the object, not to `owner`, so two components of one object replace each
  // other's value tween. If `owner` dies first, the tween runs on without calling `apply` and
  // still raises `onDone`.
  auto step = [from, to, owner = Ref(&owner), apply = std::move(apply)](float share) {
    if (owner) apply(Between(from, to, share));
  };
  return Tweener::Of(owner.Trans()).Start(Kind::Value, seconds, ease, std::move(step));
}

void StopTweens(const Ref<Transform>& mover) { Tweener::Of(mover).Stop(); }

void PauseTweens(const Ref<Transform>& mover, bool paused) { Tweener::Of(mover).paused = paused; }

void ApproachPosition(const Ref<Transform>& mover, Vec3 position, float seconds) {
  mover->SetPosition(mover->Position() + Tweener::Of(mover).moving.Step(position - mover->Position(), seconds));
}

void ApproachRotation(const Ref<Transform>& mover, Quat rotation, float seconds) {
  Quat gap = rotation * glm::conjugate(mover->Rotation());
  // A quaternion and its negative are the same rotation. The one with positive w has the smaller
  // angle, so a gap of 270 degrees is closed as 90 the other way.
  if (gap.w < 0) gap = -gap;
  const Vec3 axis(gap.x, gap.y, gap.z);
  const float degrees = glm::degrees(2 * std::atan2(glm::length(axis), gap.w));
  // The turn is handled as a vector along its axis with the degrees as its length, so the damper
  // for positions serves here too.
  const Vec3 turn = Tweener::Of(mover).turning.Step(Normalized(axis) * degrees, seconds);
  mover->SetRotation(AngleAxis(glm::length(turn), turn) * mover->Rotation());
}

void ApproachLookAt(const Ref<Transform>& mover, Vec3 point, float seconds) {
  // A point on top of the object gives no direction to look in, so the rotation stays.
  if (!Near(point, mover->Position())) ApproachRotation(mover, LookRotation(point - mover->Position()), seconds);
}

}  // namespace glimmora
