/*
 * Turns draw calls into OpenGL ES calls on the render texture that the constructor activates. A
 * view collects what its drawables submit, clears what its camera asks for, sets the viewpoint and
 * draws the list in sorted order. Each draw sets blending, culling, depth and scissor afresh, so
 * it does not rely on what the one before left. The program, however, stays active from draw to
 * draw until another one or a new viewpoint is needed.
 */
#include "engine/render/Painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Roster.h"
#include "engine/render/Camera.h"

namespace glimmora {
namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void ClearDepth() {
  // glClear obeys the scissor rectangle and the depth mask, so what the last draw left in them
  // would limit it.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

bool UsesDepth(const RenderState& state) { return state.depthTest || state.depthWrite; }

// Blending changes nothing where an opaque picture is drawn at full opacity.
bool HidesWhatIsBehind(const RenderState& state, const DrawCall& call) {
  if (!state.alphaOfPicture || (state.blend != Blend::Alpha && state.blend != Blend::Premultiplied)) return false;
  const Texture* texture = call.texture ? call.texture : call.material->MainTexture().get();
  // One translucent vertex colour keeps blending on. A mesh without colours passes, as it is drawn
  // with white.
  return texture && texture->IsOpaque() && call.material->MainColor().a >= 1 &&
         std::ranges::all_of(call.mesh->colors, [](Color32 color) { return color.a == 255; });
}

void Apply(const RenderState& state, bool mirrored) {
  Switch(GL_BLEND, state.blend != Blend::Off);
  glBlendFunc(state.blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
              state.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_CULL_FACE, state.cullBack);
  // In left-handed space a triangle's front is seen clockwise.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  // OpenGL writes depth only while the depth test is on, so a state that writes without testing
  // turns it on with GL_ALWAYS.
  Switch(GL_DEPTH_TEST, UsesDepth(state));
  glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
}

// An array that the mesh lacks has the same value at every vertex.
template <class T>
void Feed(ShaderProgram::Attribute attribute, const std::vector<T>& values, size_t vertexCount, Vec4 otherwise) {
  if (values.size() < vertexCount) {
    glDisableVertexAttribArray(attribute);
    glVertexAttrib4fv(attribute, glm::value_ptr(otherwise));
    return;
  }
  glEnableVertexAttribArray(attribute);
  if constexpr (std::is_same_v<T, Color32>) {
    glVertexAttribPointer(attribute, sizeof(T), GL_UNSIGNED_BYTE, GL_TRUE, 0, values.data());
  } else {
    glVertexAttribPointer(attribute, T::length(), GL_FLOAT, GL_FALSE, 0, values.data());
  }
}

// Positions and normals come from `posed` and the rest from `mesh`, so both must number their
// vertices alike. The pointers lead into the vectors' own memory, which must stay in place until
// the draw call returns.
void DrawTriangles(const Mesh& mesh, const Mesh& posed) {
  const size_t count = mesh.positions.size();
  Feed(ShaderProgram::Position, posed.positions, count, {kZero, 1});
  Feed(ShaderProgram::Normal, posed.normals, count, {-kForward, 0});
  Feed(ShaderProgram::Uv, mesh.uvs, count, Vec4(0));
  Feed(ShaderProgram::VertexColor, mesh.colors, count, Vec4(1));
  glDrawRangeElements(GL_TRIANGLES, 0, count - 1, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT,
                      mesh.indices.data());
}

// The pixels around a rectangle of the plane z = 0.
PixelRect Covered(Rect area, const Mat4& toClip, PixelSize screen) {
  const Vec2 size(screen.width, screen.height);
  Vec2 min = size;
  Vec2 max(0);
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec4 point = toClip * Vec4(area.x + corner.x * area.width, area.y + corner.y * area.height, 0, 1);
    // A corner level with the eye or behind it has no usable projection, so the clip widens to the
    // whole screen.
    if (point.w <= 0) return {0, 0, screen.width, screen.height};
    // Maps -1 to 1 onto 0 to the screen's size: on a screen 800 wide, x / w = 0.5 becomes 0.75 and
    // so pixel 600.
    const Vec2 pixel = glm::round(glm::clamp(Vec2(point) / point.w / 2.f + 0.5f, 0.f, 1.f) * size);
    min = glm::min(min, pixel);
    max = glm::max(max, pixel);
  }
  const glm::ivec2 corner(min);
  const glm::ivec2 extent(glm::max(max - min, 0.f));
  return {corner.x, corner.y, extent.x, extent.y};
}

}  // namespace

Painter::Painter(const RenderTexture& target) : mSize(target.Size()) { target.Activate(); }

void Painter::ClearColor(Color color) {
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  mDepthIsStale = false;
}

void Painter::DrawView(const Camera& camera) {
  const Mat4 worldToClip = camera.WorldToClip(static_cast<float>(mSize.width) / static_cast<float>(mSize.height));
  DrawList list(camera, worldToClip);
  for (Drawable* drawable : Roster<Drawable>::Members()) {
    if (drawable->Object().IsOn(camera.cullingMask)) Guarded(drawable->Name(), [&] { drawable->Submit(list); });
  }
  // The depth is cleared only once something needs it; a flat UI never does.
  mDepthIsStale = true;
  // ClearColor clears the depth as well and marks it fresh, so it must come after the flag is set.
  if (camera.clear == CameraClear::Color) ClearColor(camera.backgroundColor);
  LookFrom({worldToClip, camera.Trans().Position(), camera.Trans().Rotation()});
  for (const DrawCall& call : list.Sorted()) Draw(call);
}

void Painter::LookFrom(const Viewpoint& viewpoint) {
  mViewpoint = viewpoint;
  // The active program was given the old viewpoint; forgetting it makes the next draw activate one
  // again.
  mProgram = nullptr;
}

void Painter::Draw(const DrawCall& call) {
  const Shader* shader = call.material->GetShader().get();
  const ShaderProgram* program = shader ? shader->Program(*call.material, call.texture) : nullptr;
  if (!program || call.mesh->indices.empty()) return;
  if (std::exchange(mProgram, program) != program) program->Activate(mViewpoint);
  // ClearDepth changes the scissor test and the depth mask, so it runs before Apply and SetClip
  // set them for this draw.
  if (UsesDepth(shader->State()) && std::exchange(mDepthIsStale, false)) ClearDepth();

  const Mat4 toClip = mViewpoint.worldToClip * call.toWorld;
  RenderState state = shader->State();
  if (HidesWhatIsBehind(state, call)) state.blend = Blend::Off;
  // A scale such as (-1, 1, 1) has a determinant of -1 and turns the winding of triangles round.
  Apply(state, glm::determinant(glm::mat3(call.toWorld)) < 0);
  SetClip(call.clip, toClip);
  program->SetPlace(call.toWorld, toClip);
  program->SetMaterial(*call.material, call.texture);
  DrawTriangles(*call.mesh, call.posed ? *call.posed : *call.mesh);
}

void Painter::SetClip(const std::optional<Rect>& clip, const Mat4& toClip) const {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const PixelRect pixels = Covered(*clip, toClip, mSize);
  glScissor(pixels.x, pixels.y, pixels.width, pixels.height);
}

}  // namespace glimmora
