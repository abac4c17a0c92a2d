/*
 * Converts points and rays between the world, the viewport and the screen for one camera, and
 * builds the matrix that it draws with. The conversions and the rays rest on `HalfViewAt`, so
 * perspective and orthographic views share the same formulas. Enabling and disabling a camera
 * enters it in a roster or removes it, and `Main`, `All` and `ForLayer` look only there.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/assets/Fields.h"
#include "engine/core/Roster.h"
#include "engine/render/Painter.h"

namespace glimmora {
namespace {

constexpr std::string_view kMainCameraTag = "MainCamera";

Vec2 ScreenSize() { return {ScreenWidth(), ScreenHeight()}; }

}  // namespace

Ref<Camera> Camera::Main() {
  for (Camera* camera : Roster<Camera>::Members()) {
    if (camera->Object().Tag() == kMainCameraTag) return camera;
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
  const auto& enabled = Roster<Camera>::Members();
  std::vector<Ref<Camera>> cameras(enabled.begin(), enabled.end());
  // Stable, so cameras of equal depth keep the roster's order, and `ForLayer` picks the earlier of
  // them.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  return cameras;
}

Ref<Camera> Camera::ForLayer(int layer) {
  for (const Ref<Camera>& camera : All()) {
    if ((camera->cullingMask & MaskOf(layer)) != 0) return camera;
  }
  return nullptr;
}

void Camera::Describe(Fields& fields) {
  fields.Add("orthographic", orthographic);
  fields.Add("orthographicSize", orthographicSize);
  fields.Add("fieldOfView", fieldOfView);
  fields.Add("nearPlane", nearPlane);
  fields.Add("farPlane", farPlane);
  fields.Add("depth", depth);
  fields.Add("clear", clear);
  fields.Add("backgroundColor", backgroundColor);
  fields.Add("cullingMask", cullingMask);
  fields.Add("eventMask", eventMask);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  // The conjugate of a unit quaternion is its inverse, so this turns the world's axes into the
  // camera's.
  const Vec3 local = glm::conjugate(Trans().Rotation()) * (world - Trans().Position());
  const Vec2 half = HalfViewAt(local.z, Aspect());
  // A perspective view has no size at z = 0, so there is nothing to divide by and the point gets
  // the corner.
  if (half.y == 0) return {0, 0, local.z};
  return {Vec2(local) / half / 2.f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(ScreenSize(), 1); }

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  const Vec3 local((Vec2(viewport) * 2.f - 1.f) * HalfViewAt(viewport.z, Aspect()), viewport.z);
  return Trans().Position() + Trans().Rotation() * local;
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3(ScreenSize(), 1)); }

Ray Camera::ViewportRay(Vec2 viewport) const {
  // How far the ray drifts sideways for each unit forward. Orthographic rays are parallel, so
  // theirs is zero.
  const Vec2 slope = orthographic ? Vec2(0) : (viewport * 2.f - 1.f) * HalfViewAt(1, Aspect());
  return {ViewportToWorld({viewport, nearPlane}), Trans().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Ray Camera::ScreenRay(Vec2 screen) const { return ViewportRay(screen / ScreenSize()); }

float Camera::Aspect() { return ScreenSize().x / ScreenSize().y; }

Mat4 Camera::WorldToClip(float aspect) const {
  const Vec2 half = HalfViewAt(nearPlane, aspect);
  const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                       : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
  // Composed with a scale of one, so that the object's own scale does not distort the view.
  return projection * glm::inverse(Compose(Trans().Position(), Trans().Rotation(), kOne));
}

Image Camera::Photograph(int width, int height) const {
  if (!HasGpuContext()) return {width, height, ToColor32(backgroundColor.WithAlpha(1))};
  const RenderTexture target({width, height}, true);
  Painter painter(target);
  // A camera that wipes only the depth draws over what others have painted. Nothing has been
  // painted on this new target, so it gets the background here.
  if (clear != CameraClear::Color) painter.ClearColor(backgroundColor);
  painter.DrawView(*this);
  return target.ReadBack();
}

void Camera::OnEnable() { Roster<Camera>::Join(this); }

void Camera::OnDisable() { Roster<Camera>::Leave(this); }

Vec2 Camera::HalfViewAt(float distance, float aspect) const {
  // With a field of view of 60 degrees, the half height at distance 10 is 10 * tan(30 degrees),
  // about 5.77. An orthographic view has the same half height at any distance.
  const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return {halfHeight * aspect, halfHeight};
}

}  // namespace glimmora
