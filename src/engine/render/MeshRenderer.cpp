/*
 * Adds the template field "quad" to those of the base renderer; setting it builds a fresh
 * rectangle mesh for this object alone.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Fields.h"

namespace glimmora {

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("quad", this, &MeshRenderer::SetQuad);
}

void MeshRenderer::SetQuad(Vec2 size) {
  auto quad = std::make_shared<Mesh>();
  // A size of 4 x 2 gives a rectangle from (-2, -1) to (2, 1).
  quad->AddQuad({-size.x / 2, -size.y / 2, size.x, size.y});
  quad->normals.assign(quad->positions.size(), -kForward);
  quad->RecalculateBounds();
  SetSharedMesh(std::move(quad));
}

}  // namespace glimmora
