#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TouchListener.h"

namespace glimmora {
class TextureWidget;
}

namespace glimmora::ZuliCommon::GlobalCommon {

// A full-screen coloured texture widget that fades along a curve and, while its collider is on, takes every touch
// aimed at what lies behind it.
class ZuliUIScreenMask final : public Component, public TouchListener {
 public:
  void OnClick() override { onMaskClicked.Raise(); }

  Color MaskColor();
  void SetMaskColor(Color color);
  bool ColliderEnabled() const;
  void SetColliderEnabled(bool enabled);

  // Turns the colour to the target's at once and moves the alpha along the curve, ending exactly on the target.
  // The caller starts it on a component of its own.
  Routine FadeMask(Color pToColor, float pDuration);

  void Describe(Fields& fields) override;

  Event<> onMaskClicked;
  // Must differ at its two ends.
  Curve fadeCurve;

 private:
  static Routine Fade(Ref<ZuliUIScreenMask> mask, Color toColor, float duration);
  Ref<TextureWidget> MaskUiTexture();

  Ref<TextureWidget> mMaskUiTexture;
};

// The alpha of a fade along `curve` that has reached the curve's value `v`.
float FadedAlpha(const Curve& curve, float v, float startAlpha, float targetAlpha);

}  // namespace glimmora::ZuliCommon::GlobalCommon
