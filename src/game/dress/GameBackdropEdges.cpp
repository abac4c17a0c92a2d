/*
 * Keeps the backdrop's edge lines from drifting into view. `Show` or `Record` stores their screen
 * heights, and `Fit` later compares the present heights with those and shifts the root by the
 * difference.
 */
#include "game/dress/GameBackdropEdges.h"

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextureWidget.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

namespace {

constexpr Vec3 kBackdropPosition{0.1f, 0, 0};

}  // namespace

void GameBackdropEdges::PlaceBackdrop(TextureWidget& picture) {
  picture.Trans().SetLocalScale(kScale);
  ZuliGlobalDefs::NormalizeUITextureUVRect(picture, false);
  picture.Trans().SetLocalPosition(kBackdropPosition);
}

std::pair<Vec3, Vec3> GameBackdropEdges::EdgePoints() const {
  const Transform& trans = mPicture->Trans();
  // Half of the kept height, in the parent's units: height 768 at scale 1 gives 345.6.
  const float h = kEdgeRatio * trans.LocalScale().y * mPicture->Height() * 0.5f;
  const Vec3 place = trans.LocalPosition();
  const Ref<Transform> parent = trans.Parent();
  const auto toWorld = [&](Vec3 local) { return parent ? parent->TransformPoint(local) : local; };
  return {toWorld(place + Vec3{0, h, 0}), toWorld(place - Vec3{0, h, 0})};
}

void GameBackdropEdges::Show(const Ref<TextureWidget>& picture, const Ref<Camera>& camera) {
  // Placed first, because the recorded lines depend on its scale and position.
  if (picture) PlaceBackdrop(*picture);
  Record(picture, camera);
}

void GameBackdropEdges::Clean() {
  if (mPicture) DestroyNow(Ref<SceneObject>(&mPicture->Object()));
  mPicture = nullptr;
}

void GameBackdropEdges::Record(const Ref<TextureWidget>& picture, const Ref<Camera>& camera) {
  mPicture = picture;
  mCamera = camera;
  // Without both, the earlier heights stay, and `Fit` does nothing.
  if (!mPicture || !mCamera) return;
  const auto [upper, lower] = EdgePoints();
  mUpperEdgeScreenY = mCamera->WorldToScreen(upper).y;
  mLowerEdgeScreenY = mCamera->WorldToScreen(lower).y;
}

void GameBackdropEdges::Fit(Transform& root) const {
  if (!mPicture || !mCamera) return;
  const auto [upper, lower] = EdgePoints();
  Vec3 edge;
  float line = 0;
  // The upper edge goes first; when both have come inside, only it is put back.
  if (mCamera->WorldToScreen(upper).y < mUpperEdgeScreenY) {
    edge = upper;
    line = mUpperEdgeScreenY;
  } else if (mCamera->WorldToScreen(lower).y > mLowerEdgeScreenY) {
    edge = lower;
    line = mLowerEdgeScreenY;
  } else {
    return;
  }
  const int middle = World::Current().ScreenWidth() / 2;
  const Vec2 onLine{static_cast<float>(middle), line};
  // The point on the recorded line at the edge's own z; only its y is used.
  const Vec3 target = ZuliGlobalDefs::GetWorldPos(*mCamera, onLine, edge.z);
  root.SetPosition(root.Position() + Vec3{0, target.y - edge.y, 0});
}

}  // namespace glimmora
