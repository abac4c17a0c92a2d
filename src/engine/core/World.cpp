/*
 * Owns the objects, components and shared state of one run and drives them frame by frame.
 * `RunFrame` sets the clock, then alternates engine phases, component hooks and routines in a
 * fixed order. Destruction has two steps: `DestroyNow` ends an object during the frame, and
 * `FreeDestroyed` releases its memory when the frame's work is done. Until then entries keep their
 * index, so the loops here can call hooks that add or destroy things.
 */
#include "engine/core/World.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/Mailbox.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"

namespace glimmora {
namespace {

// After a stall of two seconds the game moves on by a third of a second, not by two.
constexpr float kLongestFrame = 1.f / 3;

World* gCurrent = nullptr;

// Takes the dead out of `list` before any destructor runs, since a destructor may look at the list.
template <class T>
std::vector<std::unique_ptr<T>> TakeDead(std::vector<std::unique_ptr<T>>& list) {
  std::vector<std::unique_ptr<T>> dead;
  for (auto& element : list) {
    if (!element->IsAlive()) dead.push_back(std::move(element));
  }
  std::erase(list, nullptr);
  return dead;
}

}  // namespace

World::World(int screenWidth, int screenHeight)
    : mScreenWidth(screenWidth),
      mScreenHeight(screenHeight),
      mMailbox(std::make_shared<Mailbox>()),
      mScheduler(std::make_unique<Scheduler>()) {
  // A throw here skips the destructor, so the existing world stays the current one.
  if (gCurrent) throw std::logic_error("there is a world already");
  gCurrent = this;
}

World::~World() {
  onQuit.Raise();
  DestroyRoots(true);
  FreeDestroyed();
  // Youngest first, since later state may rely on older. The slot is cleared before the state
  // dies, and the loop also takes state that a destructor creates anew. `gCurrent` is reset last,
  // so these destructors can still reach the world.
  while (!mSharedByAge.empty()) {
    const auto youngest = std::move(mSharedByAge.back());
    mSharedByAge.pop_back();
    mSharedBySlot[youngest.first] = nullptr;
  }
  gCurrent = nullptr;
}

World& World::Current() {
  if (!gCurrent) throw std::logic_error("there is no world");
  return *gCurrent;
}

void World::RunFrame(float seconds) {
  ++mFrameNumber;
  mFrameTime = std::min(seconds, kLongestFrame);
  mTime += mFrameTime;

  During(Phase::Level).Raise();
  mMailbox->Deliver();
  During(Phase::Requests).Raise();
  // Comes after the level and request phases, so components that they add start in this frame.
  // Those added later in the frame wait for the next one.
  StartComponents();
  RunPhases(Phase::Touches, Phase::Gestures);
  CallStarted(&Component::OnFrame);
  mScheduler->ResumeTimed();
  RunPhases(Phase::Tweens, Phase::Triggers);
  CallStarted(&Component::OnAfterFrame);
  DestroyDoomed();
  RunPhases(Phase::Layout, Phase::Draw);
  mScheduler->ResumeAtEndOfFrame();
  // Catches what the layout and draw phases and the end-of-frame routines have doomed.
  DestroyDoomed();
  FreeDestroyed();
}

void World::RunOverlay() { CallStarted(&Component::OnOverlay); }

void World::SetPaused(bool paused) {
  if (std::exchange(mPaused, paused) == paused) return;
  // NOLINTNEXTLINE(modernize-loop-convert): hooks add components, which hear of the next change only.
  for (size_t i = 0, count = mComponents.size(); i < count; ++i) {
    Component& component = *mComponents[i];
    if (component.IsActiveAndEnabled()) component.Guard([&] { component.OnPause(paused); });
  }
}

void World::ClearLevel() { DestroyRoots(false); }

size_t World::NewSharedSlot() {
  static std::atomic<size_t> count = 0;
  return count++;
}

void* World::StoreShared(size_t slot, std::shared_ptr<void> state) {
  // A type keeps its slot number across worlds, so a new world may meet a number far beyond its
  // list.
  if (slot >= mSharedBySlot.size()) mSharedBySlot.resize(slot + 1);
  mSharedBySlot[slot] = state.get();
  // The state was constructed before this call, so any shared state that its constructor asked for
  // is older and outlives it.
  mSharedByAge.emplace_back(slot, std::move(state));
  return mSharedBySlot[slot];
}

void World::RunPhases(Phase first, Phase last) {
  for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
    During(static_cast<Phase>(phase)).Raise();
  }
}

void World::StartComponents() {
  // The size is read anew each time, so a component added by an `OnStart` still starts in this
  // pass. Inactive ones are passed over and tried again in the next frame.
  for (size_t i = 0; i < mComponents.size(); ++i) {  // NOLINT(modernize-loop-convert): hooks add components.
    Component& component = *mComponents[i];
    if (component.mStarted || !component.IsActiveAndEnabled()) continue;
    component.mStarted = true;
    component.Call(&Component::OnStart);
  }
}

void World::CallStarted(void (Component::*hook)()) {
  // NOLINTNEXTLINE(modernize-loop-convert): hooks add components, which have not started.
  for (size_t i = 0, count = mComponents.size(); i < count; ++i) {
    Component& component = *mComponents[i];
    if (component.mStarted && component.IsActiveAndEnabled()) component.Call(hook);
  }
}

void World::DestroyDoomed() {
  for (size_t i = 0; i < mDoomed.size(); ++i) {  // NOLINT(modernize-loop-convert): hooks doom more.
    // A copy, because a hook that dooms something may move the list's storage.
    const Doomed doomed = mDoomed[i];
    if (doomed.time > mTime) continue;
    DestroyNow(doomed.object);
    DestroyNow(doomed.component);
  }
  // An entry leaves when both references read as null, not when its time comes, so one with a
  // delay stays until then.
  std::erase_if(mDoomed, [](const Doomed& doomed) { return !doomed.object && !doomed.component; });
}

void World::DestroyRoots(bool keptToo) {
  for (size_t i = 0; i < mObjects.size(); ++i) {  // NOLINT(modernize-loop-convert): hooks add objects.
    SceneObject& object = *mObjects[i];
    // Children go down with their root. Roots that hooks add during the loop are reached too.
    if (object.IsAlive() && !object.Trans().Parent() && (keptToo || !object.mKept)) DestroyNow(object);
  }
}

void World::FreeDestroyed() {
  // Cleared first, so a destruction during the destructors below is noted for the next call.
  if (!std::exchange(mHasDestroyed, false)) return;
  const auto objects = TakeDead(mObjects);
  // Both lists are rid of the dead before anything is freed. Locals die in reverse order, so
  // components go before their objects.
  const auto components = TakeDead(mComponents);
}

}  // namespace glimmora
