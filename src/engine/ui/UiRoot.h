#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

// Scales what is below it so that an orthographic camera of size 1 shows `Height()` units from bottom to top.
class UiRoot final : public Component {
 public:
  static constexpr int kStandardHeight = 768;

  int Height() const { return mPixelUnits ? ScreenHeight() : kStandardHeight; }
  void Describe(Fields& fields) override;

 protected:
  void OnWake() override;
  void OnStart() override { Scale(); }

 private:
  void Scale();

  bool mPixelUnits = false;
};

// The screen's size in the units of the UI root above the component.
Vec2 UiScreenSize(const Component& component);

}  // namespace glimmora
