/*
 * Draws an atlas picture over the widget's rectangle, and sizes the widget from it once atlas and
 * name together yield a picture.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/NineSlice.h"

namespace glimmora {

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
  // A border on any one side is enough to make it a nine-slice.
  if (border.left || border.right || border.top || border.bottom) return;
  SetSize(mAtlas->SizeOf(mSpriteName));
}

void Sprite::Paint(QuadPainter& painter) {
  if (const AtlasSprite* picture = Picture()) {
    AddNineSlice(painter, mAtlas->Sheet(), *picture, LocalRect(), 1 / mAtlas->Scale(), mFill);
  }
}

void Sprite::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields.Add("atlas", this, &Sprite::SetSpriteAtlas);
  fields.Add("sprite", this, &Sprite::SetSpriteName);
  fields.Add("fill", this, &Sprite::SetFill);
}

void Sprite::TakeFirstSize() {
  // Both setters end here, so they may come in either order: the one that completes the pair finds
  // the picture. A size already there is not replaced.
  if (!HasSize() && Picture()) SetSize(mAtlas->SizeOf(mSpriteName));
}

void GiveAtlas(SceneObject& root, const std::shared_ptr<Atlas>& atlas) {
  if (!atlas) return;
  for (const auto& sprite : root.GetComponentsInChildren<Sprite>(Among::All)) {
    // Sprites that have an atlas of their own keep it.
    if (!sprite->SpriteAtlas()) sprite->SetSpriteAtlas(atlas);
  }
}

}  // namespace glimmora
