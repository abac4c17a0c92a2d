#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

class Camera;

// Keeps a 3D content root out of the way of a sliding UI panel: the panel's animation drives `evadedOffset`, in
// viewport units, and each frame in which it changed the root moves by as much across the view of its camera.
class GameSceneContentAutoEvade final : public Component {
 public:
  const Ref<Transform>& EvadedRootTrans() const { return evadedRootTrans; }
  // Records the root's place as the origin that the offsets count from.
  void SetEvadedRootTrans(const Ref<Transform>& root);

  void Describe(Fields& fields) override;

  Ref<Transform> evadedRootTrans;
  bool evadedHorizontally = false;
  bool evadedVertically = false;
  Vec2 evadedOffset{0};

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  Vec3 mEvadedRootOriginPos = kZero;
  Vec3 mEvadedRootOriginViewportPoint = kZero;
  Vec2 mLastOffset{0};
  Ref<Camera> mEvadedRootInCamera;
};

}  // namespace glimmora
