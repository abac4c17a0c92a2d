#include "engine/ui/Sprite.h"

#include "engine/assets/Fields.h"
#include "engine/render/Texture.h"
#include "engine/ui/QuadPainter.h"

namespace glimmora {
namespace {

// Cuts a span into three: the two ends keep their size unless the span is too short for them.
std::array<float, 4> Cuts(float start, float length, float first, float last) {
  const float ends = first + last;
  const float shrink = ends > length && ends > 0 ? length / ends : 1;
  return {start, start + first * shrink, start + length - last * shrink, start + length};
}

}  // namespace

void Sprite::SetSpriteAtlas(std::shared_ptr<Atlas> atlas) {
  mAtlas = std::move(atlas);
  TakeFirstSize();
}

void Sprite::SetSpriteName(std::string name) {
  mSpriteName = std::move(name);
  TakeFirstSize();
}

void Sprite::FitToPixels() {
  const AtlasSprite* picture = Picture();
  if (!picture) return;
  const AtlasSprite::Border& border = picture->border;
  if (border.left || border.right || border.top || border.bottom) return;
  SetSize(mAtlas->SizeOf(mSpriteName));
}

void Sprite::Paint(QuadPainter& painter) {
  const AtlasSprite* picture = Picture();
  if (!picture || mFill <= 0) return;
  const Texture& sheet = *mAtlas->Sheet();
  painter.SetTexture(mAtlas->Sheet());

  // The picture's edges in texture coordinates; texel row 0 is the bottom.
  const Vec2 texel(1.f / static_cast<float>(sheet.Width()), 1.f / static_cast<float>(sheet.Height()));
  const AtlasSprite::Border& border = picture->border;
  const float left = static_cast<float>(picture->x) * texel.x;
  const float bottom = 1 - static_cast<float>(picture->y + picture->height) * texel.y;
  const std::array uCuts = Cuts(left, static_cast<float>(picture->width) * texel.x,
                                static_cast<float>(border.left) * texel.x, static_cast<float>(border.right) * texel.x);
  const std::array vCuts = Cuts(bottom, static_cast<float>(picture->height) * texel.y,
                                static_cast<float>(border.bottom) * texel.y, static_cast<float>(border.top) * texel.y);

  const Rect rect = LocalRect();
  const float toUnits = 1 / mAtlas->Scale();
  const std::array xCuts =
      Cuts(rect.x, rect.width, static_cast<float>(border.left) * toUnits, static_cast<float>(border.right) * toUnits);
  const std::array yCuts =
      Cuts(rect.y, rect.height, static_cast<float>(border.bottom) * toUnits, static_cast<float>(border.top) * toUnits);
  const float fillEnd = rect.x + rect.width * mFill;

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const float x0 = xCuts[column];
      const float x1 = std::min(xCuts[column + 1], fillEnd);
      const float y0 = yCuts[row];
      const float y1 = yCuts[row + 1];
      if (x1 <= x0 || y1 <= y0) continue;
      // A cut piece shows the same share of its texels.
      const float u0 = uCuts[column];
      const float uWidth = (uCuts[column + 1] - u0) * (x1 - x0) / (xCuts[column + 1] - x0);
      painter.AddQuad({x0, y0, x1 - x0, y1 - y0}, {u0, vCuts[row], uWidth, vCuts[row + 1] - vCuts[row]});
    }
  }
}

void Sprite::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields.Add("atlas", this, &Sprite::SetSpriteAtlas);
  fields.Add("sprite", this, &Sprite::SetSpriteName);
  fields.Add("fill", this, &Sprite::SetFill);
}

void Sprite::TakeFirstSize() {
  if (!HasSize() && Picture()) SetSize(mAtlas->SizeOf(mSpriteName));
}

}  // namespace glimmora
