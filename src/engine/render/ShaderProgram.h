#pragma once

#include "engine/render/Material.h"

namespace glimmora {

// From where a picture is seen.
struct Viewpoint {
  Mat4 worldToClip{1};
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
};

// A shader's code joined with the engine's vertex stage, on the GPU.
class ShaderProgram {
 public:
  enum Attribute { Position, Normal, Uv, VertexColor };

  // Throws a `ContentError` with the compiler's words.
  ShaderProgram(const std::string& code, const std::vector<Shader::Property>& properties);

  // False once its context is gone.
  bool IsUsable() const { return static_cast<bool>(mGpu); }

  void Activate(const Viewpoint& viewpoint) const;
  // These are for the active program.
  void SetPlace(const Mat4& toWorld, const Mat4& toClip) const;
  void SetMaterial(const Material& material, const Texture* mainTexture) const;

 private:
  struct Slot {
    Shader::Property property;
    int location = -1;
    int textureUnit = 0;
    std::unique_ptr<Texture> fallbackTexture;
  };

  int Locate(const char* name) const;
  void AddSlots(const std::vector<Shader::Property>& properties);

  GpuObject mGpu{GpuObject::Kind::Program};
  std::vector<Slot> mSlots;
  int mToWorld = -1;
  int mToClip = -1;
  int mNormalToWorld = -1;
  int mUvTransform = -1;
  int mCameraPosition = -1;
  int mCameraRight = -1;
  int mCameraUp = -1;
  int mCameraForward = -1;
  int mTime = -1;
};

}  // namespace glimmora
