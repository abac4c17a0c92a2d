/*
 * Finds or creates the one instance of a component type and stops handing it out once the game is
 * quitting. Instance tries the registered reference, then a search of the scene, then a new
 * object. Waking is separate: it hooks the quit event and applies persistence, but does not
 * register the component. The quit flag is common to all types, while each type has its own
 * instance and lock.
 */
#pragma once

#include <mutex>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

template <class T = void>
class Singleton;

// What all find-or-create singletons share, as `Singleton<>`: whether the game is ending.
template <>
class Singleton<void> : public Component {
 public:
  static bool Quitting() { return Shared<QuitState>().quitting; }

 protected:
  // An override calls this first.
  void OnWake() override {
    // Each singleton that wakes adds this handler; setting the flag again changes nothing, and
    // nothing here clears it.
    World::Current().onQuit.Add(this, [] { Shared<QuitState>().quitting = true; });
  }

 private:
  struct QuitState {
    bool quitting = false;
  };
};

// A component of which the scene has one: found, or made on first use. Extra ones are destroyed.
template <class T>
class Singleton : public Singleton<> {
 public:
  static Ref<T> Instance();

  void Describe(Fields& fields) override {
    Singleton<>::Describe(fields);
    fields.Add("persistent", mPersistent);
  }

 protected:
  // Final, so a derived class cannot skip the quit hook or the persistence. Its own start-up goes
  // into OnAwake, which runs after both.
  void OnWake() final {
    Singleton<>::OnWake();
    if (mPersistent) Object().KeepAcrossLevels();
    OnAwake();
  }
  virtual void OnAwake() {}

 private:
  struct ClassState {
    Ref<T> instance;
    std::mutex lock;
  };

  bool mPersistent = true;
};

template <class T>
Ref<T> Singleton<T>::Instance() {
  const std::string name = TypeName(typeid(T));
  // Tested before any search, so that code running during shutdown cannot make a new object.
  // Callers must expect null.
  if (Quitting()) {
    LogWarning("[{}<{}>] Instance will not be returned because the application is quitting.", "Singleton", name);
    return nullptr;
  }
  ClassState& state = Shared<ClassState>();
  // Held over both search and creation, so two callers cannot each make one. The mutex is not
  // recursive: nothing that runs inside this block may ask for the same type's Instance.
  const std::scoped_lock locked(state.lock);
  if (state.instance) return state.instance;
  const auto found = FindComponents<T>();
  if (found.empty()) {
    LogInfo(
        "[{}<{}>] An instance is needed in the scene and no existing instances were found, so a new instance will be "
        "created.",
        "Singleton", name);
    state.instance = SceneObject::Create(fmt::format("({}){}", "Singleton", name))->template AddComponent<T>();
  } else {
    if (found.size() > 1) {
      LogWarning(
          "[{}<{}>] There should never be more than one {} of type {} in the scene, but {} were found. The first "
          "instance found will be used, and all others will be destroyed.",
          "Singleton", name, "Singleton", name, found.size());
      // Starts at 1 because the first is kept. The whole object of each extra goes, along with its
      // other components.
      for (size_t extra = 1; extra < found.size(); ++extra) Destroy(&found[extra]->Object());
    }
    state.instance = found.front();
  }
  return state.instance;
}

}  // namespace glimmora
