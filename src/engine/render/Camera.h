#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Image.h"

namespace glimmora {

// What a camera wipes before it draws: colour and depth, or only the depth.
enum class CameraClear { Color, Depth };

// Looks along its object's +Z and fills the screen. Its object's scale does not count.
// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left. Their z is the distance in
// front of the camera.
class Camera final : public Component {
 public:
  // The first enabled camera on an object tagged "MainCamera".
  static Ref<Camera> Main();
  // The enabled cameras in the order of drawing.
  static std::vector<Ref<Camera>> All();
  // The first of those that draws the layer.
  static Ref<Camera> ForLayer(int layer);

  void Describe(Fields& fields) override;

  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  // These start on the near plane.
  Ray ViewportRay(Vec2 viewport) const;
  Ray ScreenRay(Vec2 screen) const;

  // The screen's width over its height.
  static float Aspect();
  Mat4 WorldToClip(float aspect) const;

  // Draws what this camera sees, anti-aliased and opaque, whether or not frames are being drawn.
  // Without a window the picture has only the background colour.
  Image Photograph(int width, int height) const;

  bool orthographic = false;
  // Half the height of an orthographic view.
  float orthographicSize = 1;
  // Vertical, in degrees.
  float fieldOfView = 60;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  // Cameras draw from the lowest to the highest.
  float depth = 0;
  CameraClear clear = CameraClear::Color;
  Color backgroundColor = kBlack;
  LayerMask cullingMask = kAllLayers;
  // The layers on which it lets objects be touched.
  LayerMask eventMask = kAllLayers;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Vec2 HalfViewAt(float distance, float aspect) const;
};

}  // namespace glimmora
