#pragma once

#include <set>

#include "engine/assets/AssetSource.h"
#include "engine/core/Math.h"

namespace glimmora {

class Material;
class ShaderProgram;
class Texture;

inline constexpr int kOpaqueQueue = 2000;
// From this queue on, things are drawn back to front.
inline constexpr int kTransparentQueue = 3000;

enum class Blend { Off, Alpha, Premultiplied, Additive };

// What a shader's pragmas ask for.
struct RenderState {
  int queue = kOpaqueQueue;
  Blend blend = Blend::Off;
  bool cullBack = true;
  bool depthWrite = true;
  bool depthTest = true;
  // Its alpha is that of the main texture, times the main colour's and the vertex colour's.
  bool alphaOfPicture = false;
};

// The fragment stage in the resource "shaders/NAME.glsl". It is compiled when it is first drawn with.
class Shader final : public Asset {
 public:
  struct Property {
    enum class Kind { Float, Vec2, Vec3, Vec4, Texture };

    std::string name;
    Kind kind = Kind::Float;
    // What it is while a material sets none. For a texture, the colour of every texel.
    Vec4 fallback{0};
  };

  // Throws a `ContentError` that names the file for an unknown pragma or a missing include.
  Shader(AssetSource& source, const std::string& file, std::string_view text);
  ~Shader() override;
  static std::shared_ptr<Shader> Load(AssetSource& source, const std::string& name);

  const RenderState& State() const { return mState; }
  const std::vector<Property>& Properties() const { return mProperties; }
  const Property* FindProperty(std::string_view name) const;

  // The program for drawing with the material. A texture slot that the material leaves empty (with `mainTexture`
  // standing in for its main texture), or fills with a texture known to be all clear where the slot falls back on
  // clear, reads as its fallback colour without fetching a texel: each set of filled slots has a program of its own.
  // A set whose program does not compile is drawn, from then on, with the program that reads every slot. Needs a
  // context. Null, after one fault, when the shader does not compile.
  const ShaderProgram* Program(const Material& material, const Texture* mainTexture = nullptr) const;

 private:
  // One bit for each texture property, in their order; the slots beyond the bits count as filled.
  using Filled = std::uint32_t;
  static constexpr Filled kAllFilled = ~Filled{0};
  static constexpr size_t kFilledBits = 32;

  struct TextureDeclaration {
    size_t property = 0;
    // The line in the code.
    size_t start = 0;
    size_t length = 0;
  };

  void Parse(AssetSource& source, const std::string& file, std::string_view text, int nesting);
  const ShaderProgram* Program(Filled filled) const;
  std::string CodeFor(Filled filled) const;

  RenderState mState;
  std::vector<Property> mProperties;
  std::string mCode;
  // The texture properties, in their order.
  std::vector<TextureDeclaration> mTextureDeclarations;
  mutable std::map<Filled, std::unique_ptr<ShaderProgram>> mPrograms;
  // The sets of filled slots whose programs did not compile.
  mutable std::set<Filled> mRefused;
  mutable bool mBroken = false;
};

}  // namespace glimmora
