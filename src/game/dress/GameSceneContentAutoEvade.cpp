/*
 * Shifts a content root by an offset in viewport units, one axis at a time if wanted. Setting the
 * root records its world position, its camera and its viewport point; OnFrame then derives each
 * new place from that record.
 */
#include "game/dress/GameSceneContentAutoEvade.h"

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

void GameSceneContentAutoEvade::Describe(Fields& fields) {
  Component::Describe(fields);
  // Bound to the setter, not the member, so that a root read from the fields also gets its origin
  // and camera recorded.
  fields.Add("evadedRootTrans", this, &GameSceneContentAutoEvade::SetEvadedRootTrans);
  fields.Add("evadedHorizontally", evadedHorizontally);
  fields.Add("evadedVertically", evadedVertically);
  fields.Add("evadedOffset", evadedOffset);
}

void GameSceneContentAutoEvade::SetEvadedRootTrans(const Ref<Transform>& root) {
  evadedRootTrans = root;
  if (!root) return;
  mEvadedRootOriginPos = root->Position();
  mEvadedRootInCamera = Camera::ForLayer(root->Object().Layer());
  if (mEvadedRootInCamera) mEvadedRootOriginViewportPoint = mEvadedRootInCamera->WorldToViewport(mEvadedRootOriginPos);
}

void GameSceneContentAutoEvade::OnStart() {
  // With no root assigned, the component moves its own object.
  if (!evadedRootTrans) SetEvadedRootTrans(Trans());
}

void GameSceneContentAutoEvade::OnFrame() {
  if (!evadedRootTrans || !mEvadedRootInCamera || Near(evadedOffset, mLastOffset)) return;
  // Counted from the recorded origin, so offsets do not add up: from viewport x 0.5, an offset of
  // 0.2 leads to 0.7, and a later 0.1 leads to 0.6.
  const Vec2 viewport = Vec2(mEvadedRootOriginViewportPoint) + evadedOffset;
  const Vec3 world = ZuliGlobalDefs::GetWorldPosFromViewport(*mEvadedRootInCamera, viewport, mEvadedRootOriginPos.z);
  const Vec3 current = evadedRootTrans->Position();
  // An offset back at zero puts the root on its origin on that axis.
  const auto follow = [](bool evaded, float offset, float moved, float origin, float now) {
    // An axis that is not evaded keeps its present value, leaving movement by others intact.
    if (!evaded) return now;
    return offset != 0 ? moved : origin;
  };
  evadedRootTrans->SetPosition({follow(evadedHorizontally, evadedOffset.x, world.x, mEvadedRootOriginPos.x, current.x),
                                follow(evadedVertically, evadedOffset.y, world.y, mEvadedRootOriginPos.y, current.y),
                                world.z});
  mLastOffset = evadedOffset;
}

}  // namespace glimmora
