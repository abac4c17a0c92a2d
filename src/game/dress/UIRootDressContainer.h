#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

// The parts of the dress-up scene's UI root that the scene works with.
class UIRootDressContainer final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> panelMakeupBackground;
  Ref<SceneObject> panelDressCategory;
  Ref<SceneObject> panelDressIcon;
  Ref<SceneObject> panelBackground;
  // Carries the slider and its palette sprite, with the thumbs "Thumb" and "Thumb-Default" below it.
  Ref<SceneObject> colorSlider;
};

// The parts of the character room's UI root that the scene works with.
class UIRootRoleContainer final : public Component {
 public:
  void Describe(Fields& fields) override;

  // The sliders below it drive the face, in their order.
  Ref<SceneObject> panelSlider;
};

}  // namespace glimmora
