/*
 * Keeps one shared instance per component type, found in the scene or created on first request,
 * and has a later duplicate destroy itself on waking. T must supply kObjectName, and a T that
 * overrides OnWake or OnDestroy has to call WakeStep or DestructionStep itself, or the shared
 * state goes stale.
 */
#pragma once

#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

// The find-or-create base of the bridge's single components. Once one of them is destroyed, `Instance` answers null
// for the rest of the run.
template <class T>
class NimboSingleton : public Component {
 public:
  static Ref<T> Instance() {
    State& state = Shared<State>();
    if (state.applicationIsQuitting) return nullptr;
    const std::scoped_lock lock(state.lock);
    if (!state.instance) {
      const auto found = FindComponents<T>();
      if (found.size() > 1) {
        LogError(
            "[NimboSingleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopenning the scene might fix it.");
      }
      if (!found.empty()) {
        state.instance = found.front();
      } else {
        const Ref<SceneObject> object = SceneObject::Create(T::kObjectName);
        object->KeepAcrossLevels();
        state.instance = object->AddComponent<T>();
      }
    }
    return state.instance;
  }

 protected:
  void OnWake() override { WakeStep(); }
  void OnDestroy() override { DestructionStep(); }

  void WakeStep() {
    State& state = Shared<State>();
    if (state.instance && state.instance.Get() != this) {
      DestroyNow(Ref<SceneObject>(&Object()));
      // Destroying the duplicate can run its own DestructionStep, which would leave Instance
      // answering null while the real one lives, so the flag is cleared afterwards. The state is
      // shared, not a member, and outlasts this object.
      state.applicationIsQuitting = false;
      return;
    }
    Object().KeepAcrossLevels();
    state.instance = Ref<T>(static_cast<T*>(this));
  }
  void DestructionStep() { Shared<State>().applicationIsQuitting = true; }

 private:
  struct State {
    std::recursive_mutex lock;
    Ref<T> instance;
    bool applicationIsQuitting = false;
  };
};

}  // namespace glimmora
