#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/TouchListener.h"

namespace glimmora {

enum class Axis { Horizontal, Vertical };

// Lets drags on the colliders below it scroll the panel on its object. The content coasts after a release and springs
// back from beyond its ends. A clip offset of zero is always within them.
class ScrollView final : public Component, public TouchListener {
 public:
  Drags WantedDrags() const override { return Drags::OnceMoved; }
  void OnDrag(const UiTouch& touch) override;
  void OnDragEnd() override { mHeld = false; }
  void Describe(Fields& fields) override;

 protected:
  void OnFrame() override;
  void OnDisable() override;

 private:
  // How far the content has to move to be within its ends.
  float Overshoot(Panel& panel) const;
  int AxisIndex() const { return mAxis == Axis::Horizontal ? 0 : 1; }
  void ScrollBy(Panel& panel, float distance) const;

  Axis mAxis = Axis::Vertical;
  float mPadding = 12;
  bool mHeld = false;
  bool mSettled = true;
  float mVelocity = 0;
};

// Hands the drags on its collider to a scroll view elsewhere: for the backing behind a list.
class ScrollHandle final : public Component, public TouchListener {
 public:
  Drags WantedDrags() const override;
  void OnDrag(const UiTouch& touch) override;
  void OnDragEnd() override;
  void Describe(Fields& fields) override;

 private:
  Ref<ScrollView> mScrollView;
};

}  // namespace glimmora
