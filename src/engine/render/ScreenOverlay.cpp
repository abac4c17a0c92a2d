/*
 * Gathers the overlay's pieces anew on each collection: components add theirs first and `onTop`
 * handlers after, so the latter are drawn above.
 */
#include "engine/render/ScreenOverlay.h"

#include "engine/core/World.h"

namespace glimmora {

void ScreenOverlay::Collect() {
  mPieces.clear();
  World::Current().RunOverlay();
  onTop.Raise();
}

void ScreenOverlay::Add(Mesh mesh, std::shared_ptr<const Texture> texture) {
  mPieces.push_back({std::move(mesh), std::move(texture)});
}

void ScreenOverlay::AddQuad(Rect area, std::shared_ptr<const Texture> texture, Color color, Rect uv) {
  Mesh quad;
  // The uv is turned over because y grows downward here: {0, 0, 1, 1} becomes {0, 1, 1, -1}.
  quad.AddQuad(area, {uv.x, uv.y + uv.height, uv.width, -uv.height}, ToColor32(color));
  Add(std::move(quad), std::move(texture));
}

}  // namespace glimmora
