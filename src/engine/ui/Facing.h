#pragma once

#include "engine/render/Camera.h"

namespace glimmora {

// Turns its object by its place across a camera's view: from minus `yawAmount` at the left edge to plus at the
// right. It writes the whole local rotation in every frame.
class AutoYaw final : public Component {
 public:
  // The camera that was named, else the one that draws the object's layer.
  Ref<Camera> ViewCamera() const;
  void Describe(Fields& fields) override;

  float yawAmount = 20;

 protected:
  void OnAfterFrame() override;

 private:
  Ref<Camera> mCamera;
};

// Keeps turning its object's forward axis toward a target.
class LookAtTarget final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Transform> target;
  // The share of the remaining turn that a second would make.
  float speed = 8;

 protected:
  void OnAfterFrame() override;
};

}  // namespace glimmora
