#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Picking.h"
#include "engine/ui/TouchListener.h"

namespace glimmora {

// Takes the fingers to the UI's listeners, before the gestures see them: `Shared<UiTouches>()`.
// Fingers that land in the same frame are a gesture, and press nothing.
class UiTouches final : public Tracked {
 public:
  UiTouches();

  // Whether the latest finger to come down landed on the UI. It stays so when that object is gone.
  bool LastTouchHitUi() const { return mLastTouchHitUi; }
  const Ref<SceneObject>& LastHit() const { return mLastHit; }

 private:
  struct Press {
    int finger = 0;
    UiHit hit;
    // The nearest listener that wants drags, and whether it has taken this one.
    Ref<Component> dragger;
    bool dragged = false;
  };

  void Dispatch();
  void Land(const std::vector<Finger>& landed);
  static void Follow(Press& press, const Finger& finger);
  static void Release(const Press& press, const Finger& finger);
  static UiTouch TouchAt(const Press& press, const Finger& finger, Vec2 motion);

  std::vector<Press> mPresses;
  Ref<SceneObject> mLastHit;
  bool mLastTouchHitUi = false;
};

}  // namespace glimmora
