/*
 * Two components rewrite their object's rotation in OnAfterFrame: one maps the horizontal viewport
 * position to a yaw, the other eases toward a target.
 */
#include "engine/ui/Facing.h"

#include <cmath>

#include "engine/assets/Fields.h"

namespace glimmora {

Ref<Camera> AutoYaw::ViewCamera() const { return mCamera ? mCamera : Camera::ForLayer(Object().Layer()); }

void AutoYaw::Describe(Fields& fields) {
  fields.Add("camera", mCamera);
  fields.Add("yawAmount", yawAmount);
}

void AutoYaw::OnAfterFrame() {
  const auto camera = ViewCamera();
  if (!camera) return;
  const float across = camera->WorldToViewport(Trans().Position()).x;
  // An x of 0.75 with the default amount of 20 gives a yaw of 10.
  Trans().SetLocalEuler({0, (2 * across - 1) * yawAmount, 0});
}

void LookAtTarget::Describe(Fields& fields) {
  fields.Add("target", target);
  fields.Add("speed", speed);
}

void LookAtTarget::OnAfterFrame() {
  if (!target) return;
  const Vec3 toward = target->Position() - Trans().Position();
  if (glm::length(toward) == 0) return;
  const Quat wanted = LookRotation(toward);
  // The exponential makes the pace independent of the frame rate: two half frames leave the same
  // remaining turn as one whole frame.
  Trans().SetRotation(Slerp(Trans().Rotation(), wanted, 1 - std::exp(-speed * FrameTime())));
}

}  // namespace glimmora
