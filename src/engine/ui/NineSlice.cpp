#include "engine/ui/NineSlice.h"

#include <array>

#include "engine/render/Texture.h"

namespace glimmora {
namespace {

// Cuts a span into three: the two ends keep their size unless the span is too short for them.
std::array<float, 4> Cuts(float start, float length, float first, float last) {
  const float ends = first + last;
  const float shrink = ends > length && ends > 0 ? length / ends : 1;
  return {start, start + first * shrink, start + length - last * shrink, start + length};
}

}  // namespace

void AddNineSlice(QuadPainter& painter, const std::shared_ptr<Texture>& sheet, const AtlasSprite& picture, Rect area,
                  float unitsPerTexel, float fill) {
  if (fill <= 0) return;
  painter.SetTexture(sheet);
  // In texture coordinates; texel row 0 is the bottom, while the picture's y counts from the top.
  const Vec2 texel(1.f / static_cast<float>(sheet->Width()), 1.f / static_cast<float>(sheet->Height()));
  const AtlasSprite::Border& border = picture.border;
  const auto u = Cuts(static_cast<float>(picture.x) * texel.x, static_cast<float>(picture.width) * texel.x,
                      static_cast<float>(border.left) * texel.x, static_cast<float>(border.right) * texel.x);
  const auto v =
      Cuts(1 - static_cast<float>(picture.y + picture.height) * texel.y, static_cast<float>(picture.height) * texel.y,
           static_cast<float>(border.bottom) * texel.y, static_cast<float>(border.top) * texel.y);
  const auto x = Cuts(area.x, area.width, static_cast<float>(border.left) * unitsPerTexel,
                      static_cast<float>(border.right) * unitsPerTexel);
  const auto y = Cuts(area.y, area.height, static_cast<float>(border.bottom) * unitsPerTexel,
                      static_cast<float>(border.top) * unitsPerTexel);
  const float fillEnd = area.x + area.width * Clamp01(fill);

  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const float x1 = std::min(x[column + 1], fillEnd);
      if (x1 <= x[column] || y[row + 1] <= y[row]) continue;
      // A piece that the fill cuts shows the same share of its texels.
      const float uWidth = (u[column + 1] - u[column]) * (x1 - x[column]) / (x[column + 1] - x[column]);
      painter.AddQuad({x[column], y[row], x1 - x[column], y[row + 1] - y[row]},
                      {u[column], v[row], uWidth, v[row + 1] - v[row]});
    }
  }
}

}  // namespace glimmora
