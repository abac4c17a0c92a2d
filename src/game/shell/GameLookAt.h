#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

// Turns its object to face the focus object after every frame. Without one it makes an empty one at the origin,
// and it destroys the focus when it is disabled.
class GameLookAt final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> focusHelper;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnAfterFrame() override;
};

}  // namespace glimmora
