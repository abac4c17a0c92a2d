#pragma once

#include "engine/render/Renderer.h"

namespace glimmora {

// Draws a rigid mesh.
class MeshRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;

  // Shows a rectangle around the origin whose front looks toward -Z.
  void SetQuad(Vec2 size);
};

}  // namespace glimmora
