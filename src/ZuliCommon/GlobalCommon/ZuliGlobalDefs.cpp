/*
 * Provides helpers for picking, placing, cropping and fading scene objects, and keeps two flags in
 * one shared GlobalState. The geometry helpers start from a ray or a world position that the
 * camera gives. The UV helper measures the widget and its texture and leaves the ratio arithmetic
 * to CenterCropRect. The two routines suspend while they work: the clean-up holds its flag across
 * the wait, and the fade checks its widget again after each wait.
 */
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"

#include <malloc.h>

#include <chrono>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/ScopeExit.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureWidget.h"

namespace glimmora::ZuliCommon::GlobalCommon {
namespace {

struct GlobalState {
  bool musicIsOn = false;
  bool assetIsCleaning = false;
};

GlobalState& State() { return Shared<GlobalState>(); }

// The heap's bytes in use, which is what unloading frees.
long long MemoryInUse() { return static_cast<long long>(mallinfo2().uordblks); }

}  // namespace

bool ZuliGlobalDefs::Settings_MusicIsOn() { return State().musicIsOn; }

void ZuliGlobalDefs::SetSettings_MusicIsOn(bool on) { State().musicIsOn = on; }

bool ZuliGlobalDefs::AssetIsCleaning() { return State().assetIsCleaning; }

Routine ZuliGlobalDefs::CleanUnusedAssets() {
  // The check and the set both come before the first wait, so a call that starts while another is
  // suspended finds the flag set and ends.
  if (State().assetIsCleaning) co_return;
  State().assetIsCleaning = true;
  // This lives in the coroutine's frame, so the flag is also cleared when an exception ends the
  // run or the suspended routine is destroyed.
  const ScopeExit cleared([] { State().assetIsCleaning = false; });
  const auto started = std::chrono::steady_clock::now();
  const long long before = MemoryInUse();
  co_await UnloadUnusedAssets();
  const long long after = MemoryInUse();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
  // The counts are signed, so a heap that grew during the wait logs a negative difference.
  LogInfo("{}[{}]CleanUnusedAssets : {} - {} = {}", FrameNumber(), seconds.count(), before, after, before - after);
}

Vec3 ZuliGlobalDefs::GetWorldPos(const Camera& camera, Vec2 screenPosition, float z) {
  const Ray ray = camera.ScreenRay(screenPosition);
  // Solves origin.z + t * direction.z = z for t, so the ray must not run parallel to the plane.
  // From an origin z of -10 with a direction z of 0.5, the plane at 0 gives t = 20. A negative t
  // puts the point behind the ray's origin.
  return ray.origin + ray.direction * ((z - ray.origin.z) / ray.direction.z);
}

Vec3 ZuliGlobalDefs::GetWorldPosFromViewport(const Camera& camera, Vec2 viewportPosition, float z) {
  const Ray ray = camera.ViewportRay(viewportPosition);
  return ray.origin + ray.direction * ((z - ray.origin.z) / ray.direction.z);
}

Ref<SceneObject> ZuliGlobalDefs::PickObject(const Camera& camera, Vec2 screenPosition) {
  const auto hit = Raycast(camera.ScreenRay(screenPosition), kUnlimited, camera.cullingMask);
  return hit ? Ref<SceneObject>(&hit->collider->Object()) : nullptr;
}

Ref<SceneObject> ZuliGlobalDefs::PickObjectFromViewport(const Camera& camera, Vec2 viewportPosition) {
  const auto hit = Raycast(camera.ViewportRay(viewportPosition), kUnlimited, camera.cullingMask);
  return hit ? Ref<SceneObject>(&hit->collider->Object()) : nullptr;
}

// The rect is {x, y, width, height} in UV units, and the side that is cut keeps equal margins. A
// widget of aspect 2 with a texture of aspect 1 gives {0, 0.25, 1, 0.5}; the reverse gives {0.25,
// 0, 0.5, 1}.
Rect ZuliGlobalDefs::CenterCropRect(float widgetAspect, float textureAspect) {
  const float f = widgetAspect;
  const float g = textureAspect;
  if (f > g) return {0, (1 - g / f) / 2, 1, g / f};
  return {(1 - f / g) / 2, 0, f / g, 1};
}

void ZuliGlobalDefs::NormalizeUITextureUVRect(TextureWidget& widget, bool pUseParentScale) {
  const auto& texture = widget.MainTexture();
  // Both heights are divisors below; without them the widget keeps the UV rect that it has.
  if (!texture || texture->Height() == 0 || widget.Height() == 0) return;
  Vec3 scale = widget.Trans().WorldScale();
  if (const auto parent = widget.Trans().Parent(); pUseParentScale && parent) {
    scale = parent->WorldScale() * widget.Trans().LocalScale();
  }
  // The absolute value keeps the aspect positive for a widget mirrored by a negative scale.
  const float widgetAspect = std::abs(scale.x * widget.Width() / (scale.y * widget.Height()));
  const float textureAspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
  widget.SetUvRect(CenterCropRect(widgetAspect, textureAspect));
}

void ZuliGlobalDefs::AdjustTransformToFillCameraViewArea(Transform& transform, const Camera& camera, float distance,
                                                         float fillRatio) {
  const int width = ScreenWidth();
  const int height = ScreenHeight();
  // The middle pixel, rounded down.
  const int middleX = width / 2;
  const int middleY = height / 2;
  const Vec3 center{static_cast<float>(middleX), static_cast<float>(middleY), distance};
  transform.SetPosition(camera.ScreenToWorld(center));
  transform.SetRotation(camera.Trans().Rotation());
  // Measured from the position set above, so the placement has to come first.
  const float d = glm::distance(transform.Position(), camera.Trans().Position());
  // Dividing by 360 turns degrees into radians and halves the angle in one step. With a field of
  // view of 60, d = 10 and a ratio of 0.5, h is 10 * tan(30°) * 2 * 0.5, about 5.77, which is half
  // the view's height.
  const float h = d * std::tan(camera.fieldOfView * glm::pi<float>() / 360) * 2 * fillRatio;
  transform.SetLocalScale({h * static_cast<float>(width) / static_cast<float>(height), h, 1});
}

Ref<SceneObject> ZuliGlobalDefs::AddChild(const Ref<SceneObject>& parent, const std::string& name,
                                          const std::shared_ptr<Template>& objectTemplate) {
  const Ref<Transform> parentTransform = parent ? &parent->Trans() : nullptr;
  Ref<SceneObject> child = objectTemplate ? Instantiate(objectTemplate, parentTransform)
                                          : SceneObject::Create("GameObject", parentTransform);
  if (!child) return nullptr;
  if (!name.empty()) child->SetName(name);
  if (parent) {
    // The local place is reset after the parent is set, because it is measured from that parent.
    child->Trans().SetParent(parentTransform, Keep::LocalPlace);
    child->Trans().ResetLocal();
    child->SetLayer(parent->Layer());
  }
  return child;
}

// Both ends are kept: 180 and -180 stay as they are, 190 becomes -170 and 540 becomes 180.
float ZuliGlobalDefs::WrapAngle(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}

bool ZuliGlobalDefs::IsSameSign(float a, float b) { return (a < 0 && b < 0) || (a > 0 && b > 0) || (a == 0 && b == 0); }

Routine ZuliGlobalDefs::EaseUITexture(Ref<TextureWidget> widget, float duration, bool easingIn) {
  const float target = easingIn ? 1.f : 0.f;
  float elapsed = 0;
  while (widget && widget->Alpha() != target) {
    co_await EndOfFrame();
    // The widget can go away during the wait, so it is tested again before use.
    if (!widget) co_return;
    elapsed += FrameTime();
    const float weight = duration > 0 ? std::min(elapsed / duration, 1.f) : 1.f;
    // Each step starts from the current alpha with a growing weight, so the fade is not linear.
    // Easing in from 0 over 1 second with frames of 0.25 gives 0.25, 0.625, about 0.906 and then
    // 1.
    widget->SetAlpha(Lerp(widget->Alpha(), target, weight));
  }
}

}  // namespace glimmora::ZuliCommon::GlobalCommon
