#pragma once

#include <functional>
#include <map>

#include "engine/core/Names.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

class Field;

// The components that content may name, each under the name of its class. The world has one.
class ComponentRegistry {
 public:
  template <class T>
  void Add() {
    mKinds[TypeName(typeid(T))] = {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                   [](SceneObject& object) -> Ref<Component> { return object.GetComponent<T>(); }};
  }

  // Null for a name that is not registered.
  std::unique_ptr<Component> Make(std::string_view name) const;
  // The object's first component of that kind.
  Ref<Component> FindOn(SceneObject& object, std::string_view name) const;

  // Builds the model that a template's "model" field names below the object.
  std::function<void(SceneObject& object, const Field& model)> buildModel;

 private:
  struct Kind {
    std::unique_ptr<Component> (*make)();
    Ref<Component> (*findOn)(SceneObject&);
  };

  std::map<std::string, Kind, std::less<>> mKinds;
};

}  // namespace glimmora
