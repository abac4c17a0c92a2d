#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/ui/Widget.h"

namespace glimmora {
namespace {

// A second.
constexpr float kSpringBack = 12;
constexpr float kCoastDecay = 8;
// How fast a release lets the content coast is how fast it went in about the last tenth of a second.
constexpr float kVelocitySeconds = 0.1f;
// In UI units, and UI units a second.
constexpr float kSettled = 0.01f;
constexpr float kSlowest = 5;
// Beyond its ends the content follows the finger by half.
constexpr float kRubber = 0.5f;

// The span of the widgets below the panel along an axis, in the panel's own space.
std::optional<Vec2> ContentSpan(Panel& panel, int axis) {
  std::optional<Vec2> span;
  const Mat4 toPanel = panel.Trans().WorldToLocal();
  for (const auto& widget : panel.GetComponentsInChildren<Widget>()) {
    if (!widget->IsActiveAndEnabled()) continue;
    const Rect rect = widget->LocalRect();
    const Mat4 toSpace = toPanel * widget->Trans().LocalToWorld();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 1), Vec2(0, 1), Vec2(1, 0)}) {
      const Vec3 local(rect.x + corner.x * rect.width, rect.y + corner.y * rect.height, 0);
      const float at = ApplyToPoint(toSpace, local)[axis];
      span = span ? Vec2(std::min(span->x, at), std::max(span->y, at)) : Vec2(at);
    }
  }
  return span;
}

}  // namespace

void ScrollView::OnDrag(const UiTouch& touch) {
  const auto panel = GetComponent<Panel>();
  if (!panel) return;
  const Transform& space = panel->Trans().Parent() ? *panel->Trans().Parent() : panel->Trans();
  const float distance =
      (touch.In(space, touch.position) - touch.In(space, touch.position - touch.motion))[AxisIndex()];
  mHeld = true;
  mSettled = false;
  const float overshoot = Overshoot(*panel);
  const bool outward = overshoot != 0 && (distance > 0) != (overshoot > 0);
  ScrollBy(*panel, outward ? distance * kRubber : distance);
  if (FrameTime() > 0) mVelocity = Lerp(mVelocity, distance / FrameTime(), FrameTime() / kVelocitySeconds);
}

void ScrollView::Describe(Fields& fields) {
  fields.Add("axis", mAxis);
  fields.Add("padding", mPadding);
}

void ScrollView::OnFrame() {
  const auto panel = GetComponent<Panel>();
  if (mHeld || mSettled || !panel) return;
  const float overshoot = Overshoot(*panel);
  if (overshoot != 0) {
    mVelocity = 0;
    const float step = overshoot * (1 - std::exp(-kSpringBack * FrameTime()));
    ScrollBy(*panel, std::abs(overshoot) < kSettled ? overshoot : step);
    return;
  }
  mVelocity *= std::exp(-kCoastDecay * FrameTime());
  if (std::abs(mVelocity) < kSlowest) {
    mVelocity = 0;
    mSettled = true;
    return;
  }
  ScrollBy(*panel, mVelocity * FrameTime());
}

void ScrollView::OnDisable() {
  mHeld = false;
  mSettled = true;
  mVelocity = 0;
}

float ScrollView::Overshoot(Panel& panel) const {
  const auto clip = panel.ClipRect();
  const int axis = AxisIndex();
  const auto content = ContentSpan(panel, axis);
  if (!clip || !content) return 0;
  const float window = axis == 0 ? clip->width : clip->height;
  const float offset = panel.ClipOffset()[axis];
  const float restStart = (axis == 0 ? clip->x : clip->y) - offset;
  // The clip offsets that keep the window on the content; zero is always among them.
  const float lowest = std::min(0.f, content->x - mPadding - restStart);
  const float highest = std::max(0.f, content->y + mPadding - (restStart + window));
  // Scrolling by a distance lowers the clip offset by as much.
  if (offset < lowest) return offset - lowest;
  if (offset > highest) return offset - highest;
  return 0;
}

void ScrollView::ScrollBy(Panel& panel, float distance) const {
  Vec2 move(0);
  move[AxisIndex()] = distance;
  panel.Scroll(move);
}

TouchListener::Drags ScrollHandle::WantedDrags() const {
  return mScrollView && mScrollView->IsActiveAndEnabled() ? mScrollView->WantedDrags() : Drags::Never;
}

void ScrollHandle::OnDrag(const UiTouch& touch) {
  if (mScrollView) mScrollView->OnDrag(touch);
}

void ScrollHandle::OnDragEnd() {
  if (mScrollView) mScrollView->OnDragEnd();
}

void ScrollHandle::Describe(Fields& fields) { fields.Add("scrollView", mScrollView); }

}  // namespace glimmora
