/*
 * Tints a texture widget and switches a collider for a screen mask, and fades the tint over
 * several frames. The fade samples the curve by elapsed time and lets FadedAlpha map the value to
 * an alpha.
 */
#include "ZuliCommon/GlobalCommon/ZuliUIScreenMask.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/ui/TextureWidget.h"

namespace glimmora::ZuliCommon::GlobalCommon {

void ZuliUIScreenMask::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("fadeCurve", fadeCurve);
}

Ref<TextureWidget> ZuliUIScreenMask::MaskUiTexture() {
  if (!mMaskUiTexture) mMaskUiTexture = GetComponent<TextureWidget>();
  return mMaskUiTexture;
}

Color ZuliUIScreenMask::MaskColor() {
  const auto widget = MaskUiTexture();
  return widget ? widget->Tint() : kClear;
}

void ZuliUIScreenMask::SetMaskColor(Color color) {
  if (const auto widget = MaskUiTexture()) widget->SetTint(color);
}

bool ZuliUIScreenMask::ColliderEnabled() const {
  const auto collider = GetComponent<Collider>();
  return collider && collider->Enabled();
}

void ZuliUIScreenMask::SetColliderEnabled(bool enabled) {
  if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(enabled);
}

float FadedAlpha(const Curve& curve, float v, float startAlpha, float targetAlpha) {
  const float curveTargetValue = curve.At(curve.EndTime());
  const float curveVar = curveTargetValue - curve.At(0);
  // A curve with equal ends would divide by zero below.
  if (curveVar == 0) return targetAlpha;
  // With a curve from 0 to 1, v = 0.25 and alphas from 0 to 0.8, this gives 0.8 - 0.75 * 0.8 =
  // 0.2.
  return targetAlpha - (curveTargetValue - v) / curveVar * (targetAlpha - startAlpha);
}

Routine ZuliUIScreenMask::FadeMask(Color pToColor, float pDuration) { return Fade(this, pToColor, pDuration); }

// Static with a Ref, so the routine can notice after each wait that the mask is gone.
Routine ZuliUIScreenMask::Fade(Ref<ZuliUIScreenMask> mask, Color toColor, float duration) {
  const float startAlpha = mask->MaskColor().a;
  const float curveLength = mask->fadeCurve.EndTime();
  for (float elapsed = 0; elapsed < duration;) {
    co_await EndOfFrame();
    if (!mask) co_return;
    elapsed += FrameTime();
    const float v = mask->fadeCurve.At(elapsed / duration * curveLength);
    mask->SetMaskColor(toColor.WithAlpha(FadedAlpha(mask->fadeCurve, v, startAlpha, toColor.a)));
  }
  // The last frame can overshoot the duration, so the target is set outright. A duration of 0
  // skips the loop and lands here at once.
  if (mask) mask->SetMaskColor(toColor);
}

}  // namespace glimmora::ZuliCommon::GlobalCommon
