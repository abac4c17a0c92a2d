/*
 * Paint resolves the text, settles the area, and lays out the lines only when they differ from the
 * cached setting. The text is looked up at each paint, so a newly selected language table shows at
 * the next one.
 */
#include "engine/ui/Label.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Localization.h"

namespace glimmora {

std::string Label::Text() const { return mKey.empty() ? mText : Localized(mKey); }

void Label::SetText(std::string text) {
  mText = std::move(text);
  // Text prefers a key, so one left here would hide the new text.
  mKey.clear();
}

void Label::Paint(QuadPainter& painter) {
  const std::string text = Text();
  if (text.empty()) return;
  TextStyle style = mStyle;
  // The tint is the colour of the letters.
  style.color = kWhite;
  Rect area = LocalRect();
  if (!HasSize()) {
    const Vec2 size = MeasureText(text, style, 0);
    // A size of 200 by 40 with a pivot of (0.5, 0.5) gives an area from (-100, -20).
    area = {-Pivot().x * size.x, -Pivot().y * size.y, size.x, size.y};
  }
  // The colour is already white here, so changing only the style's colour keeps the cached lines.
  if (!mSetting || mSetting->text != text || mSetting->style != style || mSetting->area != area) {
    mSetting = Setting{text, style, area, SetType(text, style, area)};
  }
  PaintType(painter, mSetting->type, style);
}

void Label::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields.Add("text", this, &Label::SetText);
  fields.Add("key", mKey);
  fields.Add("fontSize", mStyle.fontSize);
  fields.Add("align", mStyle.align);
  fields.Add("verticalAlign", mStyle.verticalAlign);
  fields.Add("wrap", mStyle.wrap);
  fields.Add("shrink", mStyle.shrink);
  fields.Add("outline", mStyle.outline);
  fields.Add("outlineColor", mStyle.outlineColor);
  fields.Add("shadow", mStyle.shadow);
  fields.Add("shadowColor", mStyle.shadowColor);
}

}  // namespace glimmora
