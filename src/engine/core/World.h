#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace glimmora {

class Component;
class Mailbox;
class SceneObject;
class Scheduler;

// The places in a frame where the engine's own modules do their work, in the order in which they come.
enum class Phase {
  Level,
  // Posted messages are delivered.
  Requests,
  // `OnStart`.
  Touches,
  UiInput,
  Gestures,
  // `OnFrame`, then routines that wait for a frame or for seconds.
  Tweens,
  Clips,
  Agents,
  Particles,
  Triggers,
  // `OnAfterFrame`, then deferred destruction.
  Layout,
  Draw,
  // Routines that wait for the end of the frame, then deferred destruction.
  Count
};

// Everything that exists in one run of the game. There is one at a time, and a new one starts clean.
class World {
 public:
  World(int screenWidth, int screenHeight);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();

  // Plays one frame that lasts `seconds`, or a third of a second when that is less.
  void RunFrame(float seconds);
  Event<>& During(Phase phase) { return mPhases.at(static_cast<size_t>(phase)); }
  // Lets every enabled component draw on the overlay. Whoever draws the frame calls it.
  void RunOverlay();

  void SetPaused(bool paused);
  void RequestQuit() { mQuitRequested = true; }
  bool QuitRequested() const { return mQuitRequested; }

  int FrameNumber() const { return mFrameNumber; }
  float FrameTime() const { return mFrameTime; }
  double Time() const { return mTime; }
  int ScreenWidth() const { return mScreenWidth; }
  int ScreenHeight() const { return mScreenHeight; }

  // Another thread keeps its own copy of this pointer, which may outlive the world.
  const std::shared_ptr<Mailbox>& Mail() const { return mMailbox; }

  // In the order of their creation; those destroyed in this frame are still among them.
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return mObjects; }
  // Destroys every root object that is not marked to be kept.
  void ClearLevel();

  // The world's one `T`, made at first use. Class-wide state and single objects live here. Main thread only.
  template <class T>
  T& Shared() {
    static const size_t slot = NewSharedSlot();
    if (void* existing = SharedAt(slot)) return *static_cast<T*>(existing);
    return *static_cast<T*>(StoreShared(slot, std::make_shared<T>()));
  }

  // Raised when the world ends, before its objects are destroyed.
  Event<> onQuit;

 private:
  friend class Component;
  friend class SceneObject;

  struct Doomed {
    Ref<SceneObject> object;
    Ref<Component> component;
    double time;
  };

  static size_t NewSharedSlot();
  void* SharedAt(size_t slot) const { return slot < mSharedBySlot.size() ? mSharedBySlot[slot] : nullptr; }
  void* StoreShared(size_t slot, std::shared_ptr<void> state);

  void RunPhases(Phase first, Phase last);
  void StartComponents();
  void CallStarted(void (Component::*hook)());
  void DestroyDoomed();
  void DestroyRoots(bool keptToo);
  void FreeDestroyed();

  int mScreenWidth;
  int mScreenHeight;
  int mFrameNumber = 0;
  float mFrameTime = 0;
  double mTime = 0;
  bool mPaused = false;
  bool mQuitRequested = false;

  std::array<Event<>, static_cast<size_t>(Phase::Count)> mPhases;
  std::shared_ptr<Mailbox> mMailbox;
  std::unique_ptr<Scheduler> mScheduler;

  // What is destroyed keeps its memory until the frame is over, so a running call never loses its `this`.
  std::vector<std::unique_ptr<SceneObject>> mObjects;
  std::vector<std::unique_ptr<Component>> mComponents;
  std::vector<Doomed> mDoomed;
  bool mHasDestroyed = false;

  std::vector<void*> mSharedBySlot;
  std::vector<std::pair<size_t, std::shared_ptr<void>>> mSharedByAge;
};

template <class T>
T& Shared() {
  return World::Current().Shared<T>();
}

inline int FrameNumber() { return World::Current().FrameNumber(); }
// The seconds that this frame lasts.
inline float FrameTime() { return World::Current().FrameTime(); }
inline float TimeSinceStart() { return static_cast<float>(World::Current().Time()); }
inline int ScreenWidth() { return World::Current().ScreenWidth(); }
inline int ScreenHeight() { return World::Current().ScreenHeight(); }
inline void QuitApplication() { World::Current().RequestQuit(); }

}  // namespace glimmora
