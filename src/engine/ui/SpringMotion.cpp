/*
 * Moves a panel by a share of the remaining way in each step and disables itself on arrival, which
 * is what marks the motion as finished.
 */
#include "engine/ui/SpringMotion.h"

#include <cmath>

namespace glimmora {
namespace {

// In UI units.
constexpr float kClose = 0.01f;

}  // namespace

Ref<SpringMotion> SpringMotion::Begin(Panel& panel, Vec3 target, float strength) {
  auto motion = panel.Object().GetOrAddComponent<SpringMotion>();
  motion->mTarget = Vec2(target);
  motion->mStrength = strength;
  motion->SetEnabled(true);
  return motion;
}

void SpringMotion::Step() {
  const auto panel = GetComponent<Panel>();
  if (!panel) return SetEnabled(false);
  const Vec2 current(Trans().LocalPosition());
  // The exponential keeps the pace independent of the frame rate: two steps of half the time cover
  // as much as one.
  Vec2 next = Lerp(current, mTarget, 1 - std::exp(-mStrength * FrameTime()));
  const bool arrived = glm::distance(next, mTarget) < kClose;
  if (arrived) next = mTarget;
  panel->Scroll(next - current);
  if (arrived) SetEnabled(false);
}

}  // namespace glimmora
