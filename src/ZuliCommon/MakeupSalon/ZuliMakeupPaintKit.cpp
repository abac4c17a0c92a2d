/*
 * Binds a paint canvas to a copy of a material's texture and passes strokes on to it. `Init` puts
 * the copy on the material and lets the canvas write into its texels; after that, `Paint` and
 * `ResetCurrentLayer` change texels and `Upload` names the block to refresh. A failed binding
 * leaves `mCanvas` null, which the painting calls test first.
 */
#include "ZuliCommon/MakeupSalon/ZuliMakeupPaintKit.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace glimmora::ZuliCommon::MakeupSalon {
namespace {

constexpr std::string_view kWarningPrefix = "ZuliCommon.MakeupSalon.ZuliMakeupPaintKit";

}  // namespace

ZuliMakeupPaintKit::ZuliMakeupPaintKit(const Ref<SceneObject>& object, std::string_view materialProperty) {
  const Ref<Renderer> renderer = object ? object->GetComponent<Renderer>() : nullptr;
  // The shared material is tested first, so a renderer without one is turned away before
  // `OwnMaterial` is called.
  if (!renderer || !renderer->SharedMaterial()) {
    LogWarning("{}->Constructor: target material not found in object !", kWarningPrefix);
    return;
  }
  mTarget = object;
  Init(renderer->OwnMaterial(), materialProperty);
}

ZuliMakeupPaintKit::~ZuliMakeupPaintKit() = default;

void ZuliMakeupPaintKit::Init(const std::shared_ptr<Material>& material, std::string_view property) {
  mTargetMaterialProperty = property.empty() ? std::string(kMainTextureProperty) : std::string(property);
  mTargetTexture = nullptr;
  mCanvas = nullptr;
  if (!material || !material->HasProperty(mTargetMaterialProperty)) {
    LogWarning("{}->InitTarget: target material or property not found !", kWarningPrefix);
    return;
  }
  const std::shared_ptr<Texture> texture = material->GetTexture(mTargetMaterialProperty);
  if (!texture) {
    LogWarning("{}->InitTarget: target texture not found !", kWarningPrefix);
    return;
  }
  // The canvas keeps a pointer to this copy's image, so the kit must hold on to the same texture
  // for as long as `mCanvas` lives.
  mTargetTexture = texture->ReadableCopy();
  material->SetTexture(mTargetMaterialProperty, mTargetTexture);
  // The canvas composites straight into the copy's texels; each step then names the block that it changed.
  mCanvas = std::make_unique<PaintCanvas>(&mTargetTexture->EditPixels(PixelRect{}));
}

void ZuliMakeupPaintKit::SetCurrentCanvasLayer(int layerId) {
  if (mCanvas) mCurrentCanvasLayer = &mCanvas->Layer(layerId);
}

// Tools that are not set go along as null; the canvas then paints nothing and ends the stroke.
PaintTools ZuliMakeupPaintKit::Tools() const {
  return {mCurrentBrush.get(), mCurrentPaintMask.get(), mCurrentPattern.get(), mCurrentCanvasLayer, mIsEraseMode};
}

bool ZuliMakeupPaintKit::CanPaint() const {
  return mCanvas && mCurrentBrush && mCurrentPattern && mCurrentPaintMask && mCurrentCanvasLayer;
}

void ZuliMakeupPaintKit::Paint(Vec2 uv) {
  if (!mCanvas) return;
  if (const auto changed = mCanvas->Paint(uv, Tools())) Upload(*changed);
}

void ZuliMakeupPaintKit::PaintEnd() {
  if (mCanvas) mCanvas->EndStroke();
}

void ZuliMakeupPaintKit::ResetCurrentLayer() {
  if (!mCanvas || !mCurrentCanvasLayer) return;
  mCanvas->Reset(*mCurrentCanvasLayer);
  Upload({0, 0, mCanvas->Width(), mCanvas->Height()});
}

// Only the block that changed goes to the GPU.
void ZuliMakeupPaintKit::Upload(PixelRect area) { mTargetTexture->EditPixels(area); }

}  // namespace glimmora::ZuliCommon::MakeupSalon
