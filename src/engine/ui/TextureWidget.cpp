/*
 * Draws one textured quad and keeps a private material for it. `SetShader` and loaded content fill
 * that material through `CopyMaterial`, and `Paint` hands it to the painter along with the
 * texture.
 */
#include "engine/ui/TextureWidget.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/ui/QuadPainter.h"

namespace glimmora {
namespace {

constexpr std::string_view kPlainShader = "UI/Default";
// As the batcher's plain material: under every mesh.
constexpr int kWidgetQueue = 1000;

}  // namespace

const std::shared_ptr<Material>& TextureWidget::OwnMaterial() {
  if (!mMaterial) CopyMaterial(Material::WithShader(std::string(kPlainShader)));
  return mMaterial;
}

void TextureWidget::SetShader(const std::shared_ptr<Shader>& shader) {
  if (!shader) {
    // `Paint` then passes a null material, and the batcher draws such a batch with its shared
    // plain one.
    mMaterial = nullptr;
    return;
  }
  OwnMaterial()->SetShader(shader);
}

void TextureWidget::FitToPixels() {
  if (!mTexture) return;
  const Vec2 pixels(mTexture->Width(), mTexture->Height());
  // A 200 pixel wide texture with a `uvRect` width of -0.5 gives 100: mirroring must not make the
  // size negative.
  SetSize(pixels * glm::abs(Vec2(mUvRect.width, mUvRect.height)));
}

void TextureWidget::Paint(QuadPainter& painter) {
  if (!mTexture && !mMaterial) return;
  painter.SetTexture(mTexture);
  painter.SetMaterial(mMaterial);
  painter.AddQuad(LocalRect(), mUvRect);
}

void TextureWidget::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields.Add("texture", this, &TextureWidget::SetMainTexture);
  fields.Add("uvRect", this, &TextureWidget::SetUvRect);
  fields.Add("material", this, &TextureWidget::CopyMaterial);
}

void TextureWidget::CopyMaterial(const std::shared_ptr<Material>& material) {
  // The copy keeps this widget's shader and queue changes out of the material that was passed in.
  mMaterial = material ? material->Copy() : nullptr;
  if (mMaterial) mMaterial->SetQueue(kWidgetQueue);
}

}  // namespace glimmora
