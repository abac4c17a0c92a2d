#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

namespace glimmora {

// A value from 0 to 1 along the widget on its object, from the left or from the bottom. With a box collider the
// player can set it; without one it is a progress bar.
class Slider final : public Component, public TouchListener {
 public:
  float Value() const { return mValue; }
  // Clamps the value, and raises `onChange` at once when it is another.
  void SetValue(float value);

  Drags WantedDrags() const override { return Drags::FromThePress; }
  void OnDrag(const UiTouch& touch) override;
  void OnDragEnd() override { onDragFinished.Raise(); }
  void Describe(Fields& fields) override;

  Event<> onChange;
  // At every release.
  Event<> onDragFinished;

 protected:
  void OnStart() override;

 private:
  // The ends of the thumb's way along the axis, in the slider's own space.
  Vec2 Travel() const;
  int AxisIndex() const { return mAxis == Axis::Horizontal ? 0 : 1; }
  void Show();

  float mValue = 0;
  Axis mAxis = Axis::Horizontal;
  float mInset = 0;
  std::vector<Ref<SceneObject>> mThumbs;
  Ref<Sprite> mFill;
  bool mChangesAtStart = false;
};

}  // namespace glimmora
