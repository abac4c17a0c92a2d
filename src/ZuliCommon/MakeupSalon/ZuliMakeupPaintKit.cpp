#include "ZuliCommon/MakeupSalon/ZuliMakeupPaintKit.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace glimmora {
namespace {

constexpr std::string_view kWarningPrefix = "ZuliCommon.MakeupSalon.ZuliMakeupPaintKit";

}  // namespace

ZuliMakeupPaintKit::ZuliMakeupPaintKit(const Ref<SceneObject>& object, std::string_view materialProperty) {
  const Ref<Renderer> renderer = object ? object->GetComponent<Renderer>() : nullptr;
  if (!renderer || !renderer->SharedMaterial()) {
    LogWarning("{}->Constructor: target material not found in object !", kWarningPrefix);
    return;
  }
  mTarget = object;
  Init(renderer->OwnMaterial(), materialProperty);
}

ZuliMakeupPaintKit::~ZuliMakeupPaintKit() = default;

void ZuliMakeupPaintKit::Init(const std::shared_ptr<Material>& material, std::string_view property) {
  mTargetMaterial = material;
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
  mTargetTexture = texture->ReadableCopy();
  material->SetTexture(mTargetMaterialProperty, mTargetTexture);
  mCanvas = std::make_unique<PaintCanvas>(mTargetTexture->Pixels());
}

void ZuliMakeupPaintKit::SetCurrentCanvasLayer(int layerId) {
  if (mCanvas) mCurrentCanvasLayer = &mCanvas->Layer(layerId);
}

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

// Only the block that changed is written, and only that block goes to the GPU.
void ZuliMakeupPaintKit::Upload(PixelRect area) {
  if (area.width <= 0 || area.height <= 0) return;
  const Image& painted = mCanvas->Pixels();
  if (mTargetTexture->Width() != painted.width || mTargetTexture->Height() != painted.height) {
    mTargetTexture->SetPixels(painted);
    return;
  }
  Image& texels = mTargetTexture->EditPixels(area);
  for (int y = area.y; y < area.y + area.height; ++y) {
    const auto row = painted.texels.begin() + static_cast<std::ptrdiff_t>(y) * painted.width + area.x;
    std::copy(row, row + area.width, texels.texels.begin() + (row - painted.texels.begin()));
  }
}

}  // namespace glimmora
