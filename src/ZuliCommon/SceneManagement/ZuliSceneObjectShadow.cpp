/*
 * Keeps an object at a fixed x and z offset from a root while it holds its own height, and scales
 * it by how far the root has moved from its starting height above it. `OnStart` records the offset
 * that `OnFrame` relies on.
 */
#include "ZuliCommon/SceneManagement/ZuliSceneObjectShadow.h"

#include "engine/assets/Fields.h"

namespace glimmora {

void ZuliSceneObjectShadow::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("followingRootTrans", followingRootTrans);
  fields.Add("tiptoeHeight", tiptoeHeight);
}

void ZuliSceneObjectShadow::OnStart() {
  if (followingRootTrans) mShadowOffsetPos = Trans().LocalPosition() - followingRootTrans->LocalPosition();
}

void ZuliSceneObjectShadow::OnFrame() {
  if (!followingRootTrans) return;
  const Vec3 root = followingRootTrans->LocalPosition();
  const Vec3 target = root + mShadowOffsetPos;
  Vec3 place = Trans().LocalPosition();
  const float rise = place.y - root.y;
  if (target.y != place.y) {
    // Where the root stands level with the shadow the scale has no value, and stays as it was.
    if (rise != 0) Trans().SetLocalScale(Vec3(std::abs(mShadowOffsetPos.y / rise)));
  } else {
    place.y = target.y;
  }
  place.x = target.x;
  place.z = target.z;
  Trans().SetLocalPosition(place);
}

void ZuliSceneObjectShadow::SetIsTiptoe(bool tiptoe) {
  if (tiptoe == mIsTiptoe) return;
  mIsTiptoe = tiptoe;
  const float change = tiptoe ? tiptoeHeight : -tiptoeHeight;
  Trans().SetLocalPosition(Trans().LocalPosition() + Vec3(0, change, 0));
  // The offset moves with the shadow, so `OnFrame` does not take the change of stance for a rise
  // of the root.
  mShadowOffsetPos.y += change;
}

}  // namespace glimmora
