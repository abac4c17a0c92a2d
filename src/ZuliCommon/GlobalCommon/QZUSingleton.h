#pragma once

#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

// A component of which the game has one, found in the scene or made on first use, kept across level loads.
// `T` derives from `QZUSingleton<T>`. Once the registered one is destroyed the game is ending, and `Instance` answers
// null from then on instead of making another.
template <class T>
class QZUSingleton : public Component {
 public:
  static Ref<T> Instance();

 protected:
  // An override calls these first.
  void OnWake() override;
  void OnDestroy() override;

 private:
  struct ClassState {
    Ref<T> instance;
    std::mutex lock;
    bool applicationIsQuitting = false;
  };

  static ClassState& State() { return Shared<ClassState>(); }
  static Ref<T> FindOrCreate();
};

template <class T>
Ref<T> QZUSingleton<T>::Instance() {
  ClassState& state = State();
  if (state.applicationIsQuitting) {
    LogWarning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
               TypeName(typeid(T)));
    return nullptr;
  }
  const std::scoped_lock locked(state.lock);
  if (!state.instance) state.instance = FindOrCreate();
  return state.instance;
}

template <class T>
Ref<T> QZUSingleton<T>::FindOrCreate() {
  const auto found = FindComponents<T>();
  if (found.size() > 1) {
    LogError(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene "
        "might fix it.");
    return found.front();
  }
  if (!found.empty()) {
    LogInfo("[Singleton] Using instance already created: {}", found.front()->Object().Name());
    return found.front();
  }
  const auto object = SceneObject::Create("(singleton) " + FullTypeName(typeid(T)));
  object->KeepAcrossLevels();
  Ref<T> made = object->template AddComponent<T>();
  LogInfo("[Singleton] An instance of {} is needed in the scene, so '{}' was created with KeepAcrossLevels.",
          TypeName(typeid(T)), object->Name());
  return made;
}

template <class T>
void QZUSingleton<T>::OnWake() {
  LogInfo("[Singleton] Instance '{} OnWake", TypeName(typeid(T)));
  ClassState& state = State();
  if (state.instance && state.instance.Get() != this) {
    DestroyNow(&Object());
    return;
  }
  Object().KeepAcrossLevels();
  state.instance = static_cast<T*>(this);
}

template <class T>
void QZUSingleton<T>::OnDestroy() {
  LogInfo("[Singleton] Instance '{} OnDestroy", TypeName(typeid(T)));
  // A duplicate that removes itself leaves the registered one alone.
  ClassState& state = State();
  if (state.instance.Get() == this) state.applicationIsQuitting = true;
}

}  // namespace glimmora
