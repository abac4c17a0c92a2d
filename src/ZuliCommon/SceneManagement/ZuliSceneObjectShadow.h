#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

// A blob shadow that stays on the ground under a character's root and shrinks as the root rises. The shadow and the
// root share one parent space.
class ZuliSceneObjectShadow final : public Component {
 public:
  // Lowers or raises the shadow by `tiptoeHeight` when the stance changes.
  void SetIsTiptoe(bool tiptoe);

  void Describe(Fields& fields) override;

  Ref<Transform> followingRootTrans;
  float tiptoeHeight = -0.24f;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  Vec3 mShadowOffsetPos = kZero;
  bool mIsTiptoe = false;
};

}  // namespace glimmora
