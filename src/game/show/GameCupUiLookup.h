#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"

namespace glimmora {

// The object of that name below the contest's UI root, active or not; null for none.
inline Ref<SceneObject> FindCupObject(const Transform& uiRoot, std::string_view name) {
  const auto found = uiRoot.FindDescendant(name);
  return found ? Ref<SceneObject>(&found->Object()) : nullptr;
}

// A component on the object of that name, or on the first object below it that has one.
template <class T>
Ref<T> FindCupWidget(const Transform& uiRoot, std::string_view name) {
  const auto object = FindCupObject(uiRoot, name);
  return object ? object->GetComponentInChildren<T>(Among::All) : nullptr;
}

inline void SetCupActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace glimmora
