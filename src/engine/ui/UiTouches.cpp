/*
 * Once per `UiInput` phase, `Dispatch` compares the fingers with the stored presses and turns them
 * into listener calls. `Land` opens a press, `Follow` feeds its drag and `Release` closes it. A
 * press remembers the object and the camera that were hit, so later calls go there wherever the
 * finger is. Listeners run arbitrary code, so the component lists are gathered first and checked
 * again before most calls.
 */
#include "engine/ui/UiTouches.h"

#include <algorithm>

namespace glimmora {
namespace {

TouchListener* AsListener(const Ref<Component>& component) {
  // The cast goes sideways, as `TouchListener` is no `Component`; other components give null.
  return component && component->IsActiveAndEnabled() ? dynamic_cast<TouchListener*>(component.Get()) : nullptr;
}

// The enabled listeners on the object, taken before any of them is called.
std::vector<Ref<Component>> ListenersOn(const Ref<SceneObject>& object) {
  std::vector<Ref<Component>> listeners;
  if (!object) return listeners;
  for (const auto& component : object->GetComponents<Component>()) {
    if (AsListener(component)) listeners.push_back(component);
  }
  return listeners;
}

// Those that were taken as enabled hear it even when one before them switches them off.
template <class Call>
void Tell(const std::vector<Ref<Component>>& listeners, Call call, bool whileEnabled = true) {
  for (const auto& component : listeners) {
    auto* listener = whileEnabled ? AsListener(component) : dynamic_cast<TouchListener*>(component.Get());
    if (listener) Guarded(component->Name(), [&] { call(*listener); });
  }
}

Ref<Component> DraggerFor(const Ref<SceneObject>& object) {
  // Climbs from the touched object to the root, so a button in a scroll list can leave drags to
  // the list.
  for (Transform* at = object ? &object->Trans() : nullptr; at; at = at->Parent().Get()) {
    for (const auto& component : at->Object().GetComponents<Component>()) {
      const TouchListener* listener = AsListener(component);
      if (listener && listener->WantedDrags() != TouchListener::Drags::Never) return component;
    }
  }
  return nullptr;
}

}  // namespace

UiTouches::UiTouches() { World::Current().During(Phase::UiInput).Add(this, &UiTouches::Dispatch); }

void UiTouches::Dispatch() {
  std::vector<Finger> landed;
  for (const Finger& finger : Shared<Input>().Fingers()) {
    if (finger.state == Finger::State::Down) {
      // New fingers wait until the loop is over, so that old presses are moved or released first
      // and `Land` knows how many came down together.
      landed.push_back(finger);
      continue;
    }
    const auto press = std::ranges::find(mPresses, finger.id, &Press::finger);
    // This finger opened no press: it missed the UI or landed together with others.
    if (press == mPresses.end()) continue;
    if (finger.Ended()) {
      // Copied, because erasing destroys the element; the press is also off the list before any
      // listener hears of its end.
      const Press ended = *press;
      mPresses.erase(press);
      Release(ended, finger);
    } else if (finger.state == Finger::State::Moved) {
      Follow(*press, finger);
    }
  }
  if (!landed.empty()) Land(landed);
}

void UiTouches::Land(const std::vector<Finger>& landed) {
  for (const Finger& finger : landed) {
    const UiHit hit = PickUi(finger.position);
    // Recorded even for fingers that press nothing; of several, the last in the list counts.
    mLastHit = hit.object;
    mLastTouchHitUi = static_cast<bool>(hit.object);
    if (landed.size() > 1 || !hit.object) continue;
    Press& press = mPresses.emplace_back(Press{.finger = finger.id, .hit = hit, .dragger = DraggerFor(hit.object)});
    Tell(ListenersOn(hit.object), [](TouchListener& listener) { listener.OnPress(true); });
    // Looked up again, since an `OnPress` handler may just have disabled the dragger.
    const TouchListener* dragger = AsListener(press.dragger);
    if (dragger && dragger->WantedDrags() == TouchListener::Drags::FromThePress) {
      press.dragged = true;
      Tell({press.dragger}, [&](TouchListener& listener) { listener.OnDrag(TouchAt(press, finger, Vec2(0))); });
    }
  }
}

void UiTouches::Follow(Press& press, const Finger& finger) {
  if (!press.dragged) {
    const Vec2 moved = finger.position - finger.startPosition;
    // With a slop of 10, moves of 6 and 6 along a line give nothing and then one drag of 12; a
    // further move of 3 gives 3.
    if (!AsListener(press.dragger) || glm::length(moved) <= TouchSlop()) return;
    press.dragged = true;
    Tell({press.dragger}, [&](TouchListener& listener) { listener.OnDrag(TouchAt(press, finger, moved)); });
    return;
  }
  Tell({press.dragger}, [&](TouchListener& listener) { listener.OnDrag(TouchAt(press, finger, finger.motion)); });
}

void UiTouches::Release(const Press& press, const Finger& finger) {
  const auto listeners = ListenersOn(press.hit.object);
  Tell(listeners, [](TouchListener& listener) { listener.OnPress(false); });
  if (press.dragged) Tell({press.dragger}, [](TouchListener& listener) { listener.OnDragEnd(); });
  // A click needs an undragged press, a finger that was lifted and not cancelled, and the same
  // object still under it.
  if (press.dragged || finger.state != Finger::State::Up || PickUi(finger.position).object != press.hit.object) return;
  Tell(
      ListenersOn(press.hit.object), [](TouchListener& listener) { listener.OnClick(); }, false);
}

UiTouch UiTouches::TouchAt(const Press& press, const Finger& finger, Vec2 motion) {
  return {.position = finger.position, .motion = motion, .camera = press.hit.camera};
}

}  // namespace glimmora
