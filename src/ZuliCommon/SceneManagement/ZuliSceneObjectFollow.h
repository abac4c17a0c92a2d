#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

// Follows a target from a distance, with damping, zoom and orbiting, and comes in closer when something stands
// between it and the target. Usually on a camera.
class ZuliSceneObjectFollow final : public Component {
 public:
  static constexpr char kMarkerName[] = "_follow_target_object";

  // A new target keeps the distance and direction.
  void SetFollowTarget(const Ref<Transform>& pTargetTrans, Vec3 pFocalPointOffset);
  // Changes the distance within its limits.
  void Zoom(float pDelta);
  // Orbits the focal point: x about the vertical, y up and down within the elevation limits. Degrees.
  void Rotate(Vec2 pAngle);

  // The place that it glides toward.
  Vec3 ExpectedPosition() const;
  float ExpectedDistance() const { return mExpectedDistance; }

  void Describe(Fields& fields) override;

  float followDistanceMin = 10;
  float followDistanceMax = 20;
  // The share of the remaining way that it covers in a second.
  float followDumpping = 4;
  float rotationElevationAngleMin = -20;
  float rotationElevationAngleMax = 85;
  LayerMask obstructionLayerMask = 0;

 protected:
  void OnAfterFrame() override;
  void OnDestroy() override;

 private:
  void SetUp();
  void PlaceMarker(Vec3 position);
  Vec3 Unobstructed() const;

  Ref<Transform> mFollowTrans;
  Vec3 mFollowFocalPointOffset = kZero;
  Vec3 mFollowPos = kZero;
  Vec3 mExpectedOffset = kZero;
  float mExpectedDistance = 0;
  Ref<SceneObject> mExpectedTargetTrans;
  bool mInited = false;
};

}  // namespace glimmora
