#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

// The roots of the game scene that every scene fills: its content, its background, the heroine, the tools' props
// and the spa's nozzles.
class UISceneRoot final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> contentRoot;
  Ref<SceneObject> backgroundRoot;
  Ref<SceneObject> characterRoot;
  Ref<SceneObject> propRoot;
  Ref<SceneObject> noozleRoot;
};

// The panels of a scene's UI root that its set-up reads, one holder for each scene that has them.
class UIRootDressContainer final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> panelMakeupBackground;
  Ref<SceneObject> panelDressCategory;
  Ref<SceneObject> panelDressIcon;
  Ref<SceneObject> panelBackground;
  Ref<SceneObject> colorSlider;
};

class UIRootMakeUpContainer final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> panelDressCategory;
  Ref<SceneObject> panelDressIcon;
};

class UIRootRoleContainer final : public Component {
 public:
  void Describe(Fields& fields) override;

  // The parent of the sliders.
  Ref<SceneObject> panelSlider;
};

class UIRootSpaContainer final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SceneObject> dressCategory;
};

}  // namespace glimmora
