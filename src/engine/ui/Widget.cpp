/*
 * Holds the state that all widgets share: size, pivot, depth and tint. Being enabled puts a widget
 * in the roster that the batcher reads, and a collider can follow its rectangle.
 */
#include "engine/ui/Widget.h"

#include "engine/assets/Fields.h"
#include "engine/core/Roster.h"
#include "engine/physics/Collider.h"
#include "engine/ui/WidgetBatcher.h"

namespace glimmora {
namespace {

struct WidgetSerials {
  int next = 0;
};

}  // namespace

// Serials rise in order of creation, which settles the drawing order at equal depths.
Widget::Widget() : mSerial(Shared<WidgetSerials>().next++) {}

void Widget::SetSize(Vec2 size) {
  mSize = size;
  mHasSize = true;
  if (mSizesCollider) FitCollider();
}

void Widget::SetSizesCollider(bool sizes) {
  mSizesCollider = sizes;
  if (sizes) FitCollider();
}

void Widget::Describe(Fields& fields) {
  fields.Add("size", this, &Widget::SetSize);
  fields.Add("width", this, &Widget::SetWidth);
  fields.Add("height", this, &Widget::SetHeight);
  fields.Add("pivot", mPivot);
  fields.Add("depth", mDepth);
  fields.Add("tint", mTint);
  fields.Add("alpha", this, &Widget::SetAlpha);
  fields.Add("sizesCollider", mSizesCollider);
}

void Widget::OnWake() {
  // `Describe` sets the flag as a plain field, without fitting, so the collider is caught up here.
  if (mSizesCollider) FitCollider();
}

void Widget::OnEnable() {
  Roster<Widget>::Join(this);
  WidgetBatcher::Serve(Object().Layer());
}

void Widget::OnDisable() { Roster<Widget>::Leave(this); }

void Widget::FitCollider() {
  auto collider = Object().GetOrAddComponent<BoxCollider>();
  const Rect rect = LocalRect();
  // Size 100 by 40 with pivot (0, 0.5) gives the rectangle (0, -20, 100, 40) and the centre (50,
  // 0).
  collider->center = {rect.x + rect.width / 2, rect.y + rect.height / 2, 0};
  collider->size = {rect.width, rect.height, 0};
}

}  // namespace glimmora
