/*
 * Works out a panel's clip window and scrolls the panel beneath it, with the clip offset taking up
 * the move.
 */
#include "engine/ui/Panel.h"

#include "engine/assets/Fields.h"

namespace glimmora {

std::optional<Rect> Panel::ClipRect() const {
  // A width or a height of zero is enough to turn clipping off.
  if (mClipSize.x <= 0 || mClipSize.y <= 0) return std::nullopt;
  const Vec2 center = mClipCenter + mClipOffset;
  return Rect{center.x - mClipSize.x / 2, center.y - mClipSize.y / 2, mClipSize.x, mClipSize.y};
}

void Panel::Scroll(Vec2 distance) {
  Trans().SetLocalPosition(Trans().LocalPosition() + Vec3(distance, 0));
  // A scroll by (0, 30) takes an offset of 0 to -30.
  mClipOffset -= distance;
}

void Panel::Describe(Fields& fields) {
  fields.Add("depth", mDepth);
  fields.Add("alpha", this, &Panel::SetAlpha);
  fields.Add("clipCenter", mClipCenter);
  fields.Add("clipSize", mClipSize);
  fields.Add("clipOffset", mClipOffset);
}

}  // namespace glimmora
