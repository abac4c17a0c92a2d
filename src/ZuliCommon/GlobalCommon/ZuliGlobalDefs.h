#pragma once

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace glimmora {
class Camera;
class Template;
class TextureWidget;
}  // namespace glimmora

namespace glimmora::ZuliCommon::GlobalCommon {

// The studio's small helpers, and the global music flag.
class ZuliGlobalDefs {
 public:
  // A plain white texture for fades and backdrops.
  static constexpr char ResourceName_TextureWhite[] = "texture_fade_white";  // NOLINT(readability-identifier-naming)

  // Music and sounds; off until the main controller switches it on, and never stored.
  static bool Settings_MusicIsOn();
  static void SetSettings_MusicIsOn(bool on);
  // Whether a clean-up run is going on.
  static bool AssetIsCleaning();

  // Unloads every asset that nothing references. One run at a time: a request during a run is dropped. The flag is
  // cleared however the run ends, so start it on an object that outlives scenes.
  static Routine CleanUnusedAssets();

  // Where the camera's ray through a screen or viewport point reaches the plane at world depth `z`.
  static Vec3 GetWorldPos(const Camera& camera, Vec2 screenPosition, float z);
  static Vec3 GetWorldPosFromViewport(const Camera& camera, Vec2 viewportPosition, float z);
  // The object of the first collider that the camera's ray hits on the layers that it draws; null for none.
  static Ref<SceneObject> PickObject(const Camera& camera, Vec2 screenPosition);
  static Ref<SceneObject> PickObjectFromViewport(const Camera& camera, Vec2 viewportPosition);

  // Crops the widget's texture in the middle so that it fills the widget as the screen shows it.
  static void NormalizeUITextureUVRect(TextureWidget& widget, bool pUseParentScale);
  // The texture part of `NormalizeUITextureUVRect`, from the widget's aspect on screen and the texture's.
  static Rect CenterCropRect(float widgetAspect, float textureAspect);
  // Places and scales a quad of side 2 so that, with a fill ratio of 0.5, it covers the camera's view at that distance.
  static void AdjustTransformToFillCameraViewArea(Transform& transform, const Camera& camera, float distance,
                                                  float fillRatio);

  // An instance of the template, or an empty object when there is none, named unless the name is empty. Under a
  // parent it rests at the parent's origin, on the parent's layer.
  static Ref<SceneObject> AddChild(const Ref<SceneObject>& parent, const std::string& name,
                                   const std::shared_ptr<Template>& objectTemplate);
  static Ref<SceneObject> AddChild(const Ref<SceneObject>& parent, const std::shared_ptr<Template>& objectTemplate) {
    return AddChild(parent, {}, objectTemplate);
  }

  // Into -180 to 180, by steps of 360.
  static float WrapAngle(float degrees);
  // Both negative, both positive or both zero.
  static bool IsSameSign(float a, float b);

  // The `T` on the object, else on its nearest ancestor that has one; null for a null object.
  template <class T>
  static Ref<T> FindInParents(const Ref<SceneObject>& object) {
    return object ? object->GetComponentInParents<T>() : nullptr;
  }

  // Fades the widget's alpha toward 1 or 0 over `duration`, at the end of each frame. A null widget ends it at once.
  static Routine EaseUITexture(Ref<TextureWidget> widget, float duration, bool easingIn);
};

}  // namespace glimmora::ZuliCommon::GlobalCommon
