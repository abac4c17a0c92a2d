#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace glimmora {

class Fields;
class SceneObject;
class Transform;

// Whether a search looks at inactive objects too.
enum class Among { Active, All };

// A behaviour attached to a scene object. Include SceneObject.h to use one.
// What a hook throws is logged as a fault, and the game goes on.
class Component : public Tracked {
 public:
  SceneObject& Object() const { return *mObject; }
  Transform& Trans() const;
  const std::string& Name() const;

  bool Enabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  // True from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return mRunning; }

  // Runs the routine's first step at once. It ends when this component is destroyed or its object is deactivated,
  // and does not begin on an inactive object. Disabling the component does not end it.
  RunningRoutine StartRoutine(Routine routine);
  void StopAllRoutines();

  // These search from this component's object; see `SceneObject`.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInChildren(Among among = Among::Active) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Among among = Among::Active) const;
  template <class T>
  Ref<T> GetComponentInParents() const;

  // Names the fields that templates may set and clips may drive. An override calls its base first.
  virtual void Describe(Fields& /*fields*/) {}

 protected:
  // Once, when the object is first active, whether or not the component is enabled. Its fields are set by then.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Once, at the start of the first frame that finds the component enabled.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnAfterFrame() {}
  virtual void OnOverlay() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnDisable() {}
  // Only for a component that woke. Its object and everything below that are still there.
  virtual void OnDestroy() {}
  // A native message or a clip's event. Answers whether the component knows it.
  virtual bool OnMessage(std::string_view /*message*/, const std::string& /*text*/) { return false; }

  // From now on calls `method` in that phase of every frame in which this component is active and enabled.
  template <class Self>
  void RunDuring(Phase phase, void (Self::*method)()) {
    World::Current().During(phase).Add(this, [this, method] {
      if (mRunning) Guard([&] { (static_cast<Self*>(this)->*method)(); });
    });
  }

 private:
  friend class SceneObject;
  friend class World;
  friend void Destroy(const Ref<Component>& component);
  friend void DestroyNow(const Ref<Component>& component);

  template <class Work>
  void Guard(Work work) {
    try {
      work();
    } catch (const std::exception& error) {
      ReportFault(error);
    }
  }
  void ReportFault(const std::exception& error) const;
  void Call(void (Component::*hook)());

  // Makes the wake, enable and disable calls that the component's and its object's state ask for.
  void CatchUp();
  void Doom();
  // Makes the last calls. `Remove` follows.
  void Retire();
  void Remove();

  SceneObject* mObject = nullptr;
  bool mEnabled = true;
  bool mAwake = false;
  bool mRunning = false;
  bool mStarted = false;
  bool mRetired = false;
  bool mHasRoutines = false;
};

// Destroys the component after this frame's `OnAfterFrame` calls, or at the frame's end when those are over.
void Destroy(const Ref<Component>& component);
void DestroyNow(const Ref<Component>& component);

}  // namespace glimmora
