/*
 * Turns a drag into a value, and the value back into thumb positions, through the same pair of
 * ends, so that the two agree.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/Fields.h"

namespace glimmora {

void Slider::SetValue(float value) {
  value = Clamp01(value);
  if (value == mValue) return;
  mValue = value;
  // The thumbs and the fill are up to date before listeners hear of the change.
  Show();
  onChange.Raise();
}

void Slider::OnDrag(const UiTouch& touch) {
  const Vec2 travel = Travel();
  // Equal ends, as for a length of 20 with an inset of 10, would divide by zero below.
  if (travel.y == travel.x) return;
  const float along = touch.In(Trans(), touch.position)[AxisIndex()];
  // With ends at -90 and 90, a touch at 45 gives 135 / 180 = 0.75; beyond an end the setter
  // clamps.
  SetValue((along - travel.x) / (travel.y - travel.x));
}

void Slider::Describe(Fields& fields) {
  fields.Add("value", this, &Slider::SetValue);
  fields.Add("axis", mAxis);
  fields.Add("inset", mInset);
  fields.Add("thumbs", mThumbs);
  fields.Add("fill", mFill);
  fields.Add("changesAtStart", mChangesAtStart);
}

void Slider::OnStart() {
  // Setting the value that the slider already has shows nothing, so the starting value is shown
  // here.
  Show();
  if (mChangesAtStart) onChange.Raise();
}

Vec2 Slider::Travel() const {
  const auto widget = GetComponent<Widget>();
  const Rect rect = widget ? widget->LocalRect() : Rect{};
  const int axis = AxisIndex();
  const float start = axis == 0 ? rect.x : rect.y;
  const float length = axis == 0 ? rect.width : rect.height;
  return {start + mInset, start + length - mInset};
}

void Slider::Show() {
  const Vec2 travel = Travel();
  for (const auto& thumb : mThumbs) {
    if (!thumb) continue;
    Vec3 place = thumb->Trans().LocalPosition();
    place[AxisIndex()] = Lerp(travel.x, travel.y, mValue);
    thumb->Trans().SetLocalPosition(place);
  }
  if (mFill) mFill->SetFill(mValue);
}

}  // namespace glimmora
