#pragma once

#include "engine/core/Event.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace glimmora {

// What is drawn over every camera's picture, in the order in which it was added. The world has one.
// Positions are pixels from the top left.
class ScreenOverlay {
 public:
  struct Piece {
    Mesh mesh;
    std::shared_ptr<const Texture> texture;
  };

  // Forgets the last frame's pieces, runs every component's `OnOverlay` and raises `onTop`.
  // The screen calls it once a frame, also when it does not draw.
  void Collect();

  // The mesh's colours times the texture, which may be null, blended by alpha.
  void Add(Mesh mesh, std::shared_ptr<const Texture> texture);
  // `uv` is the part of the texture to show, upright.
  void AddQuad(Rect area, std::shared_ptr<const Texture> texture, Color color = kWhite, Rect uv = {0, 0, 1, 1});

  const std::vector<Piece>& Pieces() const { return mPieces; }

  // For what lies above the game's own overlay, such as the device's dialogs.
  Event<> onTop;

 private:
  std::vector<Piece> mPieces;
};

}  // namespace glimmora
