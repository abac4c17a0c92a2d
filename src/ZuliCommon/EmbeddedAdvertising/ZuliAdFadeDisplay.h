#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {
class Material;
class Texture;
class TextureWidget;
}  // namespace glimmora

namespace glimmora::ZuliCommon::EmbeddedAdvertising {

// The billboard's surface: it cross-fades from one promotional image to the next.
class ZuliAdFadeDisplay final : public Component {
 public:
  static constexpr char kShaderName[] = "CUSTOM/Unlit/Texture (2 Layer)";
  static constexpr float kFadeSeconds = 1;

  Routine DisplayImage(std::shared_ptr<Texture> pNewTexture);

  // Set in the template, or taken when it starts.
  std::shared_ptr<Material> adMaterial;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
};

// The app-shelf icon: it fades out, changes its picture and fades in again.
class ZuliAppShelfFadeDisplay final : public Component {
 public:
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kMinPause = 1;
  static constexpr float kMaxPause = 3;

  Routine DisplayImage(std::shared_ptr<Texture> pNewTexture);
  Routine ChangColor(bool pIsClear);

  Ref<TextureWidget> mIconUITexture;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
};

// The weight t²(3 − 2t) of t clamped to 0..1.
float SmoothStep(float from, float to, float t);

}  // namespace glimmora::ZuliCommon::EmbeddedAdvertising
