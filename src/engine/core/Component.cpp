/*
 * Takes a component through waking, enabling, disabling and destruction. CatchUp compares its
 * flags with the object's state and calls the hooks that are due.
 */
#include "engine/core/Component.h"

#include "engine/core/Names.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"

namespace glimmora {

Transform& Component::Trans() const { return mObject->Trans(); }

const std::string& Component::Name() const { return mObject->Name(); }

void Component::SetEnabled(bool enabled) {
  mEnabled = enabled;
  // Before waking, the setting is only stored.
  if (mAwake) CatchUp();
}

RunningRoutine Component::StartRoutine(Routine routine) {
  if (mRetired || !mObject->IsActiveInHierarchy()) return {};
  mHasRoutines = true;
  return World::Current().mScheduler->Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(mHasRoutines, false)) World::Current().mScheduler->StopAllOf(*this);
}

void Component::ReportFault(const std::exception& error) const {
  LogFault("{} on \"{}\": {}", TypeName(typeid(*this)), Name(), error.what());
}

void Component::Call(void (Component::*hook)()) {
  Guard([&] { (this->*hook)(); });
}

void Component::CatchUp() {
  if (!mAwake && !mRetired && mObject->IsActiveInHierarchy()) {
    // Set before the hook, so that SetEnabled called inside OnWake does not wake it twice.
    mAwake = true;
    Call(&Component::OnWake);
  }
  // Asked again because OnWake may have changed the answer.
  const bool present = !mRetired && mObject->IsActiveInHierarchy();
  if (!present) StopAllRoutines();
  if (mRunning == (present && mEnabled)) return;
  // Flipped before the hook, so a nested call sees the new state.
  mRunning = !mRunning;
  Call(mRunning ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Doom() { World::Current().mDoomed.push_back({nullptr, this, 0}); }

void Component::Retire() {
  if (std::exchange(mRetired, true)) return;
  // With mRetired set, this stops the routines and disables a running component, so OnDisable
  // comes before OnDestroy. One that never woke gets neither.
  CatchUp();
  if (mAwake) Call(&Component::OnDestroy);
}

void Component::Remove() {
  std::erase(mObject->mComponents, this);
  Expire();
  World::Current().mHasDestroyed = true;
}

void Destroy(const Ref<Component>& component) {
  if (component) component->Doom();
}

void DestroyNow(const Ref<Component>& component) {
  Component* target = component.Get();
  // An object's Transform cannot be destroyed by itself.
  if (!target || target->mRetired || target == &target->Trans()) return;
  target->Retire();
  target->Remove();
}

}  // namespace glimmora
