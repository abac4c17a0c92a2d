/*
 * Provides the two displays that the advertisement controllers hand their images to. Each
 * registers a function in its controller's shared slot while it is enabled and clears the slot
 * when disabled, which stops the rotation from picking further images. The controller waits for
 * the returned routine, so fades and pauses here delay the next image. The billboard blends
 * between two texture slots of one material; the app-shelf icon fades out, swaps its texture and
 * fades in again.
 */
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdFadeDisplay.h"

#include <algorithm>

#include "ZuliCommon/EmbeddedAdvertising/ZuliAdController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/WidgetTween.h"

namespace glimmora::ZuliCommon::EmbeddedAdvertising {
namespace {

constexpr char kMix[] = "_MixRatio";
constexpr char kMain[] = "_MainTex";
constexpr char kSecond[] = "_SecondTex";

// What a display that went away shows.
Routine Nothing() { co_return; }

}  // namespace

// Eases in and out, with t held to 0..1 so that a late frame cannot overshoot. From 0 to 1, t =
// 0.25 gives 0.0625 * 2.5 = 0.15625, and t = 0.5 gives 0.5.
float SmoothStep(float from, float to, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return from + (to - from) * t * t * (3 - 2 * t);
}

void ZuliAdFadeDisplay::OnStart() {
  if (!adMaterial) {
    if (const auto renderer = GetComponent<MeshRenderer>()) {
      adMaterial = renderer->OwnMaterial();
    } else if (const auto widget = GetComponent<TextureWidget>()) {
      adMaterial = widget->OwnMaterial();
    }
  }
  if (!adMaterial) return;
  const auto shader = Resources().Find<Shader>(kShaderName);
  if (shader && adMaterial->GetShader() != shader) adMaterial->SetShader(shader);
}

void ZuliAdFadeDisplay::OnEnable() {
  // The controller lives on across levels and can call this after the display is gone; it then
  // gets a routine that ends at once.
  const Ref<ZuliAdFadeDisplay> self(this);
  ZuliAdController::DisplayAdCoroutneFunc() = [self](std::shared_ptr<Texture> texture) -> Routine {
    return self ? self->DisplayImage(std::move(texture)) : Nothing();
  };
}

void ZuliAdFadeDisplay::OnDisable() { ZuliAdController::DisplayAdCoroutneFunc() = nullptr; }

Routine ZuliAdFadeDisplay::DisplayImage(std::shared_ptr<Texture> pNewTexture) {
  const Ref<ZuliAdFadeDisplay> self(this);
  const std::shared_ptr<Material> material = adMaterial;
  if (!material || !material->HasProperty(kMix) || !material->HasProperty(kMain) || !material->HasProperty(kSecond)) {
    co_return;
  }
  // The empty slot takes the new picture. The first goes into the main slot while the mix runs
  // from 1 to 0, the second into the other slot while it runs from 0 to 1, and so on in turn.
  const bool intoMain = material->GetTexture(kMain) == nullptr;
  const float start = intoMain ? 1 : 0;
  const float target = intoMain ? 0 : 1;
  const char* other = intoMain ? kSecond : kMain;
  material->SetFloat(kMix, start);
  material->SetTexture(intoMain ? kMain : kSecond, pNewTexture);
  for (float elapsed = 0; elapsed < kFadeSeconds;) {
    co_await EndOfFrame();
    // A billboard that went away ends its fade.
    if (!self) co_return;
    elapsed += FrameTime();
    material->SetFloat(kMix, SmoothStep(start, target, elapsed / kFadeSeconds));
  }
  material->SetFloat(kMix, target);
  // Emptying the old slot is what tells the next call which way to fade.
  material->SetTexture(other, nullptr);
}

void ZuliAppShelfFadeDisplay::OnStart() {
  if (!mIconUITexture) mIconUITexture = GetComponent<TextureWidget>();
}

void ZuliAppShelfFadeDisplay::OnEnable() {
  const Ref<ZuliAppShelfFadeDisplay> self(this);
  ZuliAppShelfIconController::DisplayAdCoroutneFunc() = [self](std::shared_ptr<Texture> texture) -> Routine {
    return self ? self->DisplayImage(std::move(texture)) : Nothing();
  };
}

void ZuliAppShelfFadeDisplay::OnDisable() { ZuliAppShelfIconController::DisplayAdCoroutneFunc() = nullptr; }

Routine ZuliAppShelfFadeDisplay::DisplayImage(std::shared_ptr<Texture> pNewTexture) {
  const Ref<TextureWidget> widget = mIconUITexture;
  // A picture that already shows ends the routine at once, without pauses or fades.
  if (!widget || widget->MainTexture() == pNewTexture) co_return;
  const Ref<ZuliAppShelfFadeDisplay> self(this);
  co_await Seconds(RandomFloat(kMinPause, kMaxPause));
  if (!self) co_return;
  const RunningRoutine clear = StartRoutine(ChangColor(true));
  co_await clear;
  // Both can have gone during the wait, and the lines below use both.
  if (!self || !widget) co_return;
  widget->SetMainTexture(pNewTexture);
  const RunningRoutine show = StartRoutine(ChangColor(false));
  co_await show;
  co_await Seconds(RandomFloat(kMinPause, kMaxPause));
}

// Fades the icon's alpha, to 0 when pIsClear is true and back to full otherwise, leaving the
// texture alone.
Routine ZuliAppShelfFadeDisplay::ChangColor(bool pIsClear) {
  const Ref<ColorTween> tween = Object().AddComponent<ColorTween>();
  tween->duration = kFadeSeconds;
  tween->from = pIsClear ? kWhite : Color{1, 1, 1, 0};
  tween->to = pIsClear ? Color{1, 1, 1, 0} : kWhite;
  tween->PlayForward();
  // The wait matches the tween's duration, so the tween is removed only after its run. Each call
  // adds a new one, and they would pile up on the object otherwise.
  co_await Seconds(kFadeSeconds);
  Destroy(Ref<Component>(tween));
}

}  // namespace glimmora::ZuliCommon::EmbeddedAdvertising
