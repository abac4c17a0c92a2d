#pragma once

#include "engine/ui/Widget.h"

namespace glimmora {

class Material;
class Shader;
class Texture;

// Shows a texture, or a part of one. With neither a texture nor a material it shows nothing.
class TextureWidget : public Widget {
 public:
  const std::shared_ptr<Texture>& MainTexture() const { return mTexture; }
  void SetMainTexture(std::shared_ptr<Texture> texture) { mTexture = std::move(texture); }
  // In texture coordinates; a negative size mirrors.
  Rect UvRect() const { return mUvRect; }
  void SetUvRect(Rect rect) { mUvRect = rect; }

  // The widget's own material, made at first use. The widget's texture, when it has one, is its "_MainTex".
  const std::shared_ptr<Material>& OwnMaterial();
  // Null goes back to the plain look.
  void SetShader(const std::shared_ptr<Shader>& shader);

  void FitToPixels() override;
  void Paint(QuadPainter& painter) override;
  void Describe(Fields& fields) override;

 private:
  void CopyMaterial(const std::shared_ptr<Material>& material);

  std::shared_ptr<Texture> mTexture;
  std::shared_ptr<Material> mMaterial;
  Rect mUvRect{0, 0, 1, 1};
};

}  // namespace glimmora
