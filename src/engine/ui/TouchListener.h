#pragma once

#include "engine/render/Camera.h"

namespace glimmora {

// A finger on the UI. Points are pixels from the bottom left.
struct UiTouch {
  // Where a screen point lies on the XY plane of `space`, as the touched camera sees it.
  Vec2 In(const Transform& space, Vec2 screenPoint) const;

  Vec2 position{0};
  // Since the last call; the first drag carries all the movement so far.
  Vec2 motion{0};
  Ref<Camera> camera;
};

// What a component derives from to hear of touches on its object's box collider. Only enabled ones hear.
class TouchListener {
 public:
  virtual ~TouchListener() = default;

  // A press is always followed by its release, also when the finger has left or the touch was cancelled.
  virtual void OnPress(bool /*isDown*/) {}
  // After the release, when the finger is still on the object and nobody took its drag.
  virtual void OnClick() {}

  // A drag goes to the nearest listener that wants it, on the touched object or above it.
  enum class Drags { Never, OnceMoved, FromThePress };
  virtual Drags WantedDrags() const { return Drags::Never; }
  virtual void OnDrag(const UiTouch& /*touch*/) {}
  virtual void OnDragEnd() {}
};

// Passes clicks and presses on as events.
class TouchEvents final : public Component, public TouchListener {
 public:
  void OnPress(bool isDown) override { onPress.Raise(isDown); }
  void OnClick() override { onClick.Raise(); }

  Event<bool> onPress;
  Event<> onClick;
};

}  // namespace glimmora
