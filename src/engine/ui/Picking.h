#pragma once

#include <optional>

#include "engine/render/Camera.h"

// What lies where on the screen. Points are pixels from the bottom left.
namespace glimmora {

struct UiHit {
  Ref<SceneObject> object;
  Ref<Camera> camera;
};

// The topmost box collider under a UI camera: by the camera's depth, then as widgets are drawn. What is clipped away
// or wholly transparent is passed over. The object is null when there is none.
UiHit PickUi(Vec2 screenPoint);

// The middle of the object's collider, or else its position, as the camera of its layer shows it.
std::optional<Vec2> ScreenPointOf(SceneObject& object);

struct Touchable {
  Ref<SceneObject> object;
  // A finger here reaches the object.
  Vec2 screenPoint;
};

// The UI objects with a touch listener that a finger can reach right now.
std::vector<Touchable> TouchableUi();

}  // namespace glimmora
