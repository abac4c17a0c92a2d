#pragma once

#include <optional>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace glimmora {

// Gathers flat quads into batches. A batch holds the quads of one texture, one material and one space, in the order
// in which they came; a quad that needs another starts a new batch.
class QuadPainter {
 public:
  struct Batch {
    Mesh mesh;
    std::shared_ptr<const Texture> texture;
    // Null for the plain look.
    std::shared_ptr<Material> material;
    Mat4 toWorld{1};
    // In the batch's own space.
    std::optional<Rect> clip;
  };

  // Where the batches lie, and what cuts them. Quads are given in their place within it.
  void SetSpace(const Mat4& toWorld, const std::optional<Rect>& clip);
  void SetPlace(const Mat4& placeToSpace) { mPlace = placeToSpace; }
  Color Tint() const { return mTint; }
  void SetTint(Color tint) { mTint = tint; }
  void SetTexture(std::shared_ptr<const Texture> texture) { mTexture = std::move(texture); }
  void SetMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }

  // The corner (x, y) of `area` gets the corner (x, y) of `uv`. The colour is multiplied by the tint.
  void AddQuad(Rect area, Rect uv = {0, 0, 1, 1}, Color color = kWhite);

  const std::vector<Batch>& Batches() const { return mBatches; }
  std::vector<Batch> TakeBatches() { return std::exchange(mBatches, {}); }
  // Forgets the batches and goes back to a plain look in the world's space.
  void Clear();

 private:
  Batch& Current();

  std::vector<Batch> mBatches;
  Mat4 mToWorld{1};
  std::optional<Rect> mClip;
  Mat4 mPlace{1};
  Color mTint = kWhite;
  std::shared_ptr<const Texture> mTexture;
  std::shared_ptr<Material> mMaterial;
  bool mSpaceChanged = true;
};

// Multiplies two colours channel by channel.
Color operator*(Color a, Color b);

}  // namespace glimmora
