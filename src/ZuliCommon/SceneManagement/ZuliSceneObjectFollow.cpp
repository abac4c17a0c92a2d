/*
 * Glides its object toward a wanted place at an offset from a moving focal point and keeps it
 * facing that point. The first `OnAfterFrame` with a target runs `SetUp`, which takes the offset
 * from where the object stands; until then `Zoom` and `Rotate` do nothing. Those two change the
 * stored offset, and its length must stay equal to `mExpectedDistance`. A separate marker object
 * holds the place to glide to, which is worked out again after each frame.
 */
#include "ZuliCommon/SceneManagement/ZuliSceneObjectFollow.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"

namespace glimmora {

void ZuliSceneObjectFollow::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("followDistanceMin", followDistanceMin);
  fields.Add("followDistanceMax", followDistanceMax);
  fields.Add("followDumpping", followDumpping);
  fields.Add("rotationElevationAngleMin", rotationElevationAngleMin);
  fields.Add("rotationElevationAngleMax", rotationElevationAngleMax);
  fields.Add("obstructionLayerMask", obstructionLayerMask);
}

void ZuliSceneObjectFollow::SetFollowTarget(const Ref<Transform>& pTargetTrans, Vec3 pFocalPointOffset) {
  mFollowTrans = pTargetTrans;
  mFollowFocalPointOffset = pFocalPointOffset;
}

Vec3 ZuliSceneObjectFollow::ExpectedPosition() const {
  return mExpectedTargetTrans ? mExpectedTargetTrans->Trans().Position() : Trans().Position();
}

void ZuliSceneObjectFollow::PlaceMarker(Vec3 position) {
  if (mExpectedTargetTrans) mExpectedTargetTrans->Trans().SetPosition(position);
}

void ZuliSceneObjectFollow::SetUp() {
  if (!mExpectedTargetTrans) {
    mExpectedTargetTrans = SceneObject::Create(kMarkerName);
    // The marker outlives a change of level, so `OnDestroy` has to remove it.
    mExpectedTargetTrans->KeepAcrossLevels();
  }
  PlaceMarker(Trans().Position());
  mFollowPos = mFollowTrans->Position() + mFollowFocalPointOffset;
  // With the object at (0, 5, -10) and the focal point at (0, 1, 0), the offset is (0, 4, -10) and
  // the distance about 10.8. The distance limits are not applied here, only in `Zoom`.
  mExpectedOffset = Trans().Position() - mFollowPos;
  mExpectedDistance = glm::length(mExpectedOffset);
  mInited = true;
}

// The desired place, moved in front of whatever stands between it and the target.
Vec3 ZuliSceneObjectFollow::Unobstructed() const {
  const Vec3 wanted = mFollowPos + mExpectedOffset;
  // A zero offset has no direction to normalize for the ray.
  if (mExpectedDistance <= 0) return wanted;
  const Ray ray{mFollowPos, glm::normalize(mExpectedOffset)};
  for (const RayHit& hit : RaycastAll(ray, mExpectedDistance, obstructionLayerMask)) {
    // The target's own collider does not count as an obstacle.
    if (&hit.collider->Object() != &mFollowTrans->Object()) return hit.point;
  }
  return wanted;
}

void ZuliSceneObjectFollow::OnAfterFrame() {
  if (!mFollowTrans) return;
  if (!mInited) SetUp();
  mFollowPos = mFollowTrans->Position() + mFollowFocalPointOffset;
  PlaceMarker(Unobstructed());
  // At a damping of 4, a frame of 0.02 s covers 0.08 of the remaining way. The cap keeps a long
  // frame from overshooting.
  const float weight = std::min(followDumpping * FrameTime(), 1.f);
  Trans().SetPosition(Lerp(Trans().Position(), ExpectedPosition(), weight));
  Trans().LookAt(mFollowPos);
}

void ZuliSceneObjectFollow::Zoom(float pDelta) {
  if (pDelta == 0 || !mInited || mExpectedDistance <= 0) return;
  const float distance = std::clamp(mExpectedDistance + pDelta, followDistanceMin, followDistanceMax);
  if (distance == mExpectedDistance) return;
  // Scaling keeps the direction: from 12, a delta of -5 is clamped to 10, and the offset shrinks
  // by 10/12.
  mExpectedOffset *= distance / mExpectedDistance;
  mExpectedDistance = distance;
  PlaceMarker(mFollowPos + mExpectedOffset);
}

void ZuliSceneObjectFollow::Rotate(Vec2 pAngle) {
  if (!mInited || mExpectedDistance <= 0) return;
  Vec3 offset = mExpectedOffset;
  bool turned = false;
  if (pAngle.x != 0) {
    offset = AngleAxis(pAngle.x, kUp) * offset;
    turned = true;
  }
  if (pAngle.y != 0) {
    const Vec3 before = offset;
    const Vec3 raised = AngleAxis(pAngle.y, Trans().Right()) * offset;
    // The angle is measured from the horizontal heading held before the tilt, so going over the
    // top reads as more than 90 degrees: 80 raised by 20 gives 100 and is refused. A refused tilt
    // still leaves the turn about the vertical in force.
    const float elevation = AngleBetween(raised, {before.x, 0, before.z}) * (raised.y < 0 ? -1.f : 1.f);
    // Each limit blocks only movement further outward, so an offset already beyond it can come
    // back.
    const bool beyond = (pAngle.y > 0 && elevation > rotationElevationAngleMax) ||
                        (pAngle.y < 0 && elevation < rotationElevationAngleMin);
    if (!beyond) {
      offset = raised;
      turned = true;
    }
  }
  if (!turned) return;
  // Restores the exact length, so that rounding does not build up over many turns.
  mExpectedOffset = offset * (mExpectedDistance / glm::length(offset));
  PlaceMarker(mFollowPos + mExpectedOffset);
}

void ZuliSceneObjectFollow::OnDestroy() { DestroyNow(mExpectedTargetTrans); }

}  // namespace glimmora
