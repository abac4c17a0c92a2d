/*
 * Places and sizes UI objects by the screen's size. `Anchor` shifts its object once on waking;
 * `Stretch` either sets its widget's size once or, for `Cover`, has its scale worked out in the
 * layout phase.
 */
#include "engine/ui/Anchor.h"

#include <algorithm>
#include <array>

#include "engine/assets/Fields.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace glimmora {
namespace {

// Where each edge lies, in the order of `ScreenEdge`: from -0.5 at the left or bottom to 0.5 at the right or top.
constexpr std::array<Vec2, 9> kEdgePlaces{
    {{-0.5f, -0.5f}, {0, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0}, {0, 0}, {0.5f, 0}, {-0.5f, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}}};

Vec2 PlaceOf(ScreenEdge edge) { return kEdgePlaces.at(static_cast<size_t>(edge)); }

}  // namespace

void Anchor::Describe(Fields& fields) { fields.Add("edge", mEdge); }

void Anchor::OnWake() {
  // On a screen of 800 by 600, `TopRight` adds (400, 300) to the position the object already has.
  const Vec2 offset = UiScreenSize(*this) * PlaceOf(mEdge);
  Trans().SetLocalPosition(Trans().LocalPosition() + Vec3(offset, 0));
}

void Stretch::Describe(Fields& fields) { fields.Add("fit", mFit); }

void Stretch::OnWake() {
  if (mFit == Fit::Cover) return RunDuring(Phase::Layout, &Stretch::Cover);
  const auto widget = GetComponent<Widget>();
  if (!widget) return;
  const Vec2 screen = UiScreenSize(*this);
  widget->SetSize({mFit == Fit::Height ? widget->Width() : screen.x, mFit == Fit::Width ? widget->Height() : screen.y});
}

void Stretch::Cover() {
  const auto widget = GetComponent<Widget>();
  if (!widget || widget->Width() <= 0 || widget->Height() <= 0) return;
  const Vec2 ratio = UiScreenSize(*this) / widget->Size();
  // The larger ratio covers both directions: a widget of 800 by 600 on a 1600 by 900 screen has
  // ratios 2 and 1.5, and at scale 2 spans 1600 by 1200.
  Trans().SetLocalScale(Vec3(std::max(ratio.x, ratio.y)));
}

}  // namespace glimmora
