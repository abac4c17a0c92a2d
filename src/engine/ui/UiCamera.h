#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

// Lets the player touch the box colliders that the camera on this object sees. The enabled ones are in
// `Roster<UiCamera>`.
class UiCamera final : public Component {
 public:
  void Describe(Fields& fields) override;

  // The mouse is a finger, so this one switch covers both.
  bool takesInput = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace glimmora
