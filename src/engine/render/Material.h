#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace glimmora {

class Field;

inline constexpr std::string_view kMainTextureProperty = "_MainTex";
inline constexpr std::string_view kMainColorProperty = "_Color";

// A shader with values for its properties. Any name may be set; one that was not reads as the shader's default.
class Material final : public Asset {
 public:
  // With a null shader nothing is drawn.
  explicit Material(std::shared_ptr<Shader> shader = nullptr) : mShader(std::move(shader)) {}
  static std::shared_ptr<Material> Load(AssetSource& source, const std::string& name);
  // From an object with the keys of a material file.
  static std::shared_ptr<Material> From(const Field& description);
  // A new one with the shader of that name among the resources.
  static std::shared_ptr<Material> WithShader(const std::string& shaderName);

  std::shared_ptr<Material> Copy() const;

  const std::shared_ptr<Shader>& GetShader() const { return mShader; }
  void SetShader(std::shared_ptr<Shader> shader) { mShader = std::move(shader); }
  // The shader's, unless one is set.
  int Queue() const;
  void SetQueue(int queue) { mQueue = queue; }

  // Whether the shader declares it or it has been set.
  bool HasProperty(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const { return Color::From(GetVector(name)); }
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  // Null when none is set.
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetVector(std::string_view name, Vec4 value) { mValues[std::string(name)] = value; }
  void SetColor(std::string_view name, Color value) { SetVector(name, value.AsVec4()); }
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

  Color MainColor() const { return HasProperty(kMainColorProperty) ? GetColor(kMainColorProperty) : kWhite; }
  void SetMainColor(Color color) { SetColor(kMainColorProperty, color); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTextureProperty); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTextureProperty, std::move(texture)); }

  // The mesh's texture coordinates are scaled, then moved.
  Vec2 MainTextureScale() const { return mTextureScale; }
  void SetMainTextureScale(Vec2 scale) { mTextureScale = scale; }
  Vec2 MainTextureOffset() const { return mTextureOffset; }
  void SetMainTextureOffset(Vec2 offset) { mTextureOffset = offset; }

 private:
  std::shared_ptr<Shader> mShader;
  std::optional<int> mQueue;
  std::map<std::string, Vec4, std::less<>> mValues;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> mTextures;
  Vec2 mTextureScale{1, 1};
  Vec2 mTextureOffset{0, 0};
};

// By its name, or written out as in a material file; null for none.
void Read(const Field& field, std::shared_ptr<Material>& value);

}  // namespace glimmora
