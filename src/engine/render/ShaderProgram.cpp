/*
 * Builds a GPU program from the shared vertex stage and one shader's fragment code, then feeds it
 * uniforms for drawing. The constructor compiles, links, looks up the engine's own uniforms and
 * gives a slot to each property that the linked code reads; a compile or link fault leaves it as a
 * `ContentError`. To draw, call `Activate` first, then `SetPlace` and `SetMaterial`, since these
 * write into whichever program is in use. A location of -1 means that the program has no such
 * uniform, and OpenGL ignores writes to it.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/World.h"

namespace glimmora {
namespace {

using Kind = Shader::Property::Kind;

// In characters, with the ending null: a longer log is cut after 2047.
constexpr int kLongestLog = 2048;

// Meshes arrive morphed and posed. The locations are those of `ShaderProgram::Attribute`.
constexpr const char* kVertexStage = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uToWorld;
uniform mat4 uToClip;
uniform mat3 uNormalToWorld;
uniform vec4 uUvTransform;
out vec2 vUv;
out vec4 vColor;
out vec3 vNormal;
out vec3 vPosition;
void main() {
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  vColor = aColor;
  vNormal = uNormalToWorld * aNormal;
  vPosition = (uToWorld * vec4(aPosition, 1.0)).xyz;
  gl_Position = uToClip * vec4(aPosition, 1.0);
}
)";

// A texture is read from one mip level only. The bias makes that the sharper of the two nearest. A slot that the
// material leaves empty is declared as an `EmptySlot`, whose colour is read without a fetch.
constexpr const char* kFragmentStart = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
struct EmptySlot { vec4 color; };
vec4 ReadTexture(sampler2D picture, vec2 uv) { return texture(picture, uv, -0.5); }
vec4 ReadTexture(EmptySlot slot, vec2 uv) { return slot.color; }
#define texture(picture, uv) ReadTexture(picture, uv)
in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
in vec3 vPosition;
uniform vec3 uCameraPosition;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraForward;
uniform float uTime;
out vec4 oColor;
)";

constexpr const char* kFragmentEnd = "void main() { oColor = Shade(); }\n";

// Throws from inside the `ShaderProgram` constructor when the stage does not compile. `mGpu` is
// fully built by then, so its destructor still runs.
void AttachStage(GLuint program, GLenum kind, const std::string& code) {
  const GLuint stage = glCreateShader(kind);
  const char* text = code.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  glAttachShader(program, stage);
  // It lives on until the program is deleted.
  glDeleteShader(stage);

  GLint compiled = GL_FALSE;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return;
  std::array<char, kLongestLog> log{};
  glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
  throw ContentError(log.data());
}

void Link(GLuint program) {
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  std::array<char, kLongestLog> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  throw ContentError(log.data());
}

// A shorter kind takes the leading numbers of the four, so a Vec2 gets x and y. The texture kind
// sets nothing here.
void SetNumbers(int location, Kind kind, Vec4 value) {
  if (kind == Kind::Float) glUniform1f(location, value.x);
  if (kind == Kind::Vec2) glUniform2fv(location, 1, glm::value_ptr(value));
  if (kind == Kind::Vec3) glUniform3fv(location, 1, glm::value_ptr(value));
  if (kind == Kind::Vec4) glUniform4fv(location, 1, glm::value_ptr(value));
}

// Keeps normals upright on their surface under any scale, and about as long as they were.
glm::mat3 NormalMatrix(const Mat4& toWorld) {
  const Vec3 x = toWorld[0];
  const Vec3 y = toWorld[1];
  const Vec3 z = toWorld[2];
  // The cofactor matrix is the inverse transpose times the determinant. It needs no division, so
  // it also holds for a mesh flattened along one axis. A scale of (2, 1, 1) gives the diagonal (1,
  // 2, 2), which the longest column, 2, brings to (0.5, 1, 1).
  const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
  const float longest = std::max({glm::length(cofactors[0]), glm::length(cofactors[1]), glm::length(cofactors[2])});
  // The dot product is the determinant. Its sign is negative for a mirrored object, and dividing
  // by it keeps the normals from turning inside out. When all cofactors are zero, as for a scale
  // of zero, the identity avoids a division by zero.
  return longest > 0 ? cofactors / std::copysign(longest, glm::dot(x, cofactors[0])) : glm::mat3(1);
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& code, const std::vector<Shader::Property>& properties) {
  AttachStage(mGpu.Id(), GL_VERTEX_SHADER, kVertexStage);
  // The shader's code sits between the declarations it may use and a `main` that calls its
  // `Shade`, so it must define `Shade` to return a vec4. The `texture` macro comes before it,
  // which sends its two-argument reads through `ReadTexture`.
  AttachStage(mGpu.Id(), GL_FRAGMENT_SHADER, kFragmentStart + code + kFragmentEnd);
  Link(mGpu.Id());
  // Linking settles the locations, so the lookups must come after it.
  mToWorld = Locate("uToWorld");
  mToClip = Locate("uToClip");
  mNormalToWorld = Locate("uNormalToWorld");
  mUvTransform = Locate("uUvTransform");
  mCameraPosition = Locate("uCameraPosition");
  mCameraRight = Locate("uCameraRight");
  mCameraUp = Locate("uCameraUp");
  mCameraForward = Locate("uCameraForward");
  mTime = Locate("uTime");
  AddSlots(properties);
}

void ShaderProgram::Activate(const Viewpoint& viewpoint) const {
  glUseProgram(mGpu.Id());
  const auto set = [](int location, Vec3 value) { glUniform3fv(location, 1, glm::value_ptr(value)); };
  set(mCameraPosition, viewpoint.position);
  set(mCameraRight, viewpoint.rotation * kRight);
  set(mCameraUp, viewpoint.rotation * kUp);
  set(mCameraForward, viewpoint.rotation * kForward);
  glUniform1f(mTime, TimeSinceStart());
}

// `toClip` is applied to the mesh's own positions, so it must already contain `toWorld`.
void ShaderProgram::SetPlace(const Mat4& toWorld, const Mat4& toClip) const {
  glUniformMatrix4fv(mToWorld, 1, GL_FALSE, glm::value_ptr(toWorld));
  glUniformMatrix4fv(mToClip, 1, GL_FALSE, glm::value_ptr(toClip));
  const glm::mat3 normalToWorld = NormalMatrix(toWorld);
  glUniformMatrix3fv(mNormalToWorld, 1, GL_FALSE, glm::value_ptr(normalToWorld));
}

void ShaderProgram::SetMaterial(const Material& material, const Texture* mainTexture) const {
  // Scale goes in xy and offset in zw: a scale of (2, 2) with an offset of (0.5, 0) moves the UV
  // (0.25, 0.5) to (1, 1).
  SetNumbers(mUvTransform, Kind::Vec4, {material.MainTextureScale(), material.MainTextureOffset()});
  for (const Slot& slot : mSlots) {
    const std::string& name = slot.property.name;
    if (slot.property.kind != Kind::Texture) {
      SetNumbers(slot.location, slot.property.kind, material.GetVector(name));
      continue;
    }
    // The caller's main texture takes precedence over the material's, in the main texture's slot
    // alone.
    const Texture* texture =
        mainTexture && name == kMainTextureProperty ? mainTexture : material.GetTexture(name).get();
    // `Bind` works on the active unit, so the unit has to be chosen first.
    glActiveTexture(GL_TEXTURE0 + slot.textureUnit);
    (texture ? texture : slot.fallbackTexture.get())->Bind();
  }
}

int ShaderProgram::Locate(const char* name) const { return glGetUniformLocation(mGpu.Id(), name); }

void ShaderProgram::AddSlots(const std::vector<Shader::Property>& properties) {
  // `glUniform1i` below writes into the program in use, so this one must be current.
  glUseProgram(mGpu.Id());
  int textureUnits = 0;
  for (const Shader::Property& property : properties) {
    Slot slot{.property = property, .location = Locate(property.name.c_str())};
    // A property that the linked code does not read, or that is declared as an `EmptySlot`, has no
    // location and takes neither a slot nor a texture unit.
    if (slot.location < 0) continue;
    if (property.kind == Kind::Texture) {
      // Units count just the textures that are read: if the first of two is dropped above, the
      // second gets unit 0.
      slot.textureUnit = textureUnits++;
      slot.fallbackTexture = std::make_unique<Texture>(Image(1, 1, ToColor32(Color::From(property.fallback))));
      // The program remembers its samplers' units, so setting them once is enough; `SetMaterial`
      // then just binds textures to those units.
      glUniform1i(slot.location, slot.textureUnit);
    }
    mSlots.push_back(std::move(slot));
  }
}

}  // namespace glimmora
