/*
 * Turns rectangles into indexed triangles; the setters only record state, and a batch is opened
 * when the next quad needs one.
 */
#include "engine/ui/QuadPainter.h"

namespace glimmora {

Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void QuadPainter::SetSpace(const Mat4& toWorld, const std::optional<Rect>& clip) {
  mToWorld = toWorld;
  mClip = clip;
  mSpaceChanged = true;
}

void QuadPainter::AddQuad(Rect area, Rect uv, Color color) {
  Mesh& mesh = Current().mesh;
  // Indices count from the vertices already in the mesh: a second quad starts at 4 and adds 4, 5,
  // 6, 4, 6, 7.
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  const Color32 shade = ToColor32(color * mTint);
  const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (const Vec2& corner : corners) {
    const Vec3 local(area.x + corner.x * area.width, area.y + corner.y * area.height, 0);
    mesh.positions.push_back(ApplyToPoint(mPlace, local));
    mesh.uvs.emplace_back(uv.x + corner.x * uv.width, uv.y + corner.y * uv.height);
    mesh.colors.push_back(shade);
  }
  for (const std::uint32_t index : {0U, 1U, 2U, 0U, 2U, 3U}) mesh.indices.push_back(first + index);
}

void QuadPainter::Clear() { *this = QuadPainter(); }

QuadPainter::Batch& QuadPainter::Current() {
  // The space is tracked by a flag and not compared, so setting an equal space again still starts
  // a new batch.
  if (mBatches.empty() || mSpaceChanged || mBatches.back().texture != mTexture ||
      mBatches.back().material != mMaterial) {
    mBatches.push_back({.texture = mTexture, .material = mMaterial, .toWorld = mToWorld, .clip = mClip});
    mSpaceChanged = false;
  }
  return mBatches.back();
}

}  // namespace glimmora
