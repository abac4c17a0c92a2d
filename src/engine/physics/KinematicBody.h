#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

// Makes triggers notice the colliders of its object. Nothing moves by it.
class KinematicBody final : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace glimmora
