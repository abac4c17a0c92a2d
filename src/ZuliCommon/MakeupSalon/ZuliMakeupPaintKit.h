#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ZuliCommon/MakeupSalon/PaintCanvas.h"
#include "engine/core/SceneObject.h"

namespace glimmora {
class Material;
class Texture;
}  // namespace glimmora

namespace glimmora::ZuliCommon::MakeupSalon {

// Paints make-up into a private copy of a scene object's texture. It binds once, when it is made: it takes the
// renderer's own material, copies the texture under one of its properties into a readable texture without mip maps,
// and puts the copy there. Each `Paint` then stamps the current brush into the current layer and shows the result.
// The copy stays on the material when the kit goes. An unbound kit logs why, once, and ignores every call.
class ZuliMakeupPaintKit {
 public:
  // Without a property, or with an empty one, it paints the main texture.
  explicit ZuliMakeupPaintKit(const Ref<SceneObject>& object, std::string_view materialProperty = {});
  ~ZuliMakeupPaintKit();
  ZuliMakeupPaintKit(const ZuliMakeupPaintKit&) = delete;
  ZuliMakeupPaintKit& operator=(const ZuliMakeupPaintKit&) = delete;

  // Null when the object had no renderer with a material.
  const Ref<SceneObject>& Target() const { return mTarget; }
  // The painted copy; null until binding succeeds.
  const std::shared_ptr<Texture>& TargetTexture() const { return mTargetTexture; }
  const std::string& TargetMaterialProperty() const { return mTargetMaterialProperty; }

  const std::shared_ptr<ZuliMakeupBrush>& CurrentBrush() const { return mCurrentBrush; }
  void SetCurrentBrush(std::shared_ptr<ZuliMakeupBrush> brush) { mCurrentBrush = std::move(brush); }
  const std::shared_ptr<ZuliMakeupPattern>& CurrentPattern() const { return mCurrentPattern; }
  void SetCurrentPattern(std::shared_ptr<ZuliMakeupPattern> pattern) { mCurrentPattern = std::move(pattern); }
  // Where paint may land on the target.
  const std::shared_ptr<ZuliMakeupMask>& CurrentPaintMask() const { return mCurrentPaintMask; }
  void SetCurrentPaintMask(std::shared_ptr<ZuliMakeupMask> mask) { mCurrentPaintMask = std::move(mask); }
  // Null until a layer is selected.
  ZuliMakeupCanvasLayer* CurrentCanvasLayer() const { return mCurrentCanvasLayer; }
  // Selects the layer with that id, making it, transparent, on first use. Higher ids lie on top.
  void SetCurrentCanvasLayer(int layerId);
  // Read at each `Paint`: whether it lowers the layer's alpha under the brush instead of painting.
  bool IsEraseMode() const { return mIsEraseMode; }
  void SetIsEraseMode(bool erase) { mIsEraseMode = erase; }

  // Whether the kit holds its texture, a brush, a pattern, a canvas mask and a layer.
  bool CanPaint() const;
  // One step of a stroke to the texture coordinate `uv`: the first after `PaintEnd` stamps once at its point, later
  // ones stamp along the way from the last. One that cannot paint ends the stroke and changes nothing.
  void Paint(Vec2 uv);
  // Ends the stroke.
  void PaintEnd();
  // Makes the current layer transparent again.
  void ResetCurrentLayer();

  // The layers, the composite and the untouched texels; null while unbound.
  const PaintCanvas* Canvas() const { return mCanvas.get(); }

 private:
  void Init(const std::shared_ptr<Material>& material, std::string_view property);
  PaintTools Tools() const;
  void Upload(PixelRect area);

  std::string mTargetMaterialProperty;
  std::shared_ptr<Texture> mTargetTexture;
  std::unique_ptr<PaintCanvas> mCanvas;
  Ref<SceneObject> mTarget;
  std::shared_ptr<ZuliMakeupBrush> mCurrentBrush;
  std::shared_ptr<ZuliMakeupPattern> mCurrentPattern;
  std::shared_ptr<ZuliMakeupMask> mCurrentPaintMask;
  ZuliMakeupCanvasLayer* mCurrentCanvasLayer = nullptr;
  bool mIsEraseMode = false;
};

}  // namespace glimmora::ZuliCommon::MakeupSalon
