/*
 * Finds the functions stored under a class name and calls them, to create a component that the
 * caller then owns or to find one on an object.
 */
#include "engine/assets/ComponentRegistry.h"

namespace glimmora {

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
  const auto kind = mKinds.find(name);
  return kind == mKinds.end() ? nullptr : kind->second.make();
}

Ref<Component> ComponentRegistry::FindOn(SceneObject& object, std::string_view name) const {
  const auto kind = mKinds.find(name);
  return kind == mKinds.end() ? nullptr : kind->second.findOn(object);
}

}  // namespace glimmora
