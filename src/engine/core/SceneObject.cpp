/*
 * Keeps the tree of objects in order while hooks run in the middle of a change. The world owns the
 * objects and the components attached to them; an object holds plain pointers to its components
 * and, through its transform, to its parent and children. Activity is worked out from the top down
 * and stored in each object, and only then do the components catch up. Destruction first makes the
 * last calls throughout a subtree and then takes it apart, children before parents.
 */
#include "engine/core/SceneObject.h"

#include <stdexcept>

namespace glimmora {
namespace {

template <class Test>
Ref<SceneObject> FindActive(Test test) {
  for (const auto& object : World::Current().Objects()) {
    if (object->IsActiveInHierarchy() && test(*object)) return object.get();
  }
  return nullptr;
}

}  // namespace

// The transform is part of the object itself and is listed first among its components.
SceneObject::SceneObject(std::string name) : mName(std::move(name)), mComponents{&mTransform} {
  mTransform.mObject = this;
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent) {
  SceneObject& object = *World::Current().mObjects.emplace_back(new SceneObject(std::move(name)));
  object.mTransform.SetParent(parent, Keep::LocalPlace);
  return object;
}

void SceneObject::SetLayerRecursively(int layer) {
  for (SceneObject* object : Subtree(Among::All)) object->mLayer = layer;
}

void SceneObject::SetActive(bool active) {
  mActiveSelf = active;
  RefreshActivity();
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
  if (!IsAlive()) throw std::logic_error(mName + " is destroyed and takes no component");
  Component* added = World::Current().mComponents.emplace_back(std::move(component)).get();
  // The component must know its object and be on its list before `CatchUp`, which may run its
  // first hooks.
  added->mObject = this;
  mComponents.push_back(added);
  added->CatchUp();
  return added;
}

std::vector<SceneObject*> SceneObject::Subtree(Among among) {
  std::vector<SceneObject*> objects;
  AppendSubtree(among, objects);
  return objects;
}

bool SceneObject::Send(std::string_view message, const std::string& text) {
  bool known = false;
  // Walks a copy, since a handler may attach components. Every component that is awake and not
  // retired is asked, even after one has known the message.
  for (Component* component : std::vector(mComponents)) {
    if (component->mAwake && !component->mRetired)
      component->Guard([&] { known |= component->OnMessage(message, text); });
  }
  return known;
}

void SceneObject::AppendSubtree(Among among, std::vector<SceneObject*>& objects) {
  objects.push_back(this);
  for (Transform* child : mTransform.mChildren) {
    // Only children are tested for activity; the object that the search starts from is included
    // either way.
    if (among == Among::All || child->Object().mActiveSelf) child->Object().AppendSubtree(among, objects);
  }
}

// The whole subtree changes its state before the first hook runs, so a hook finds its neighbours as they will be.
void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  PassActivityDown(affected);
  for (Component* component : affected) component->CatchUp();
}

void SceneObject::PassActivityDown(std::vector<Component*>& affected) {
  const Transform* parent = mTransform.mParent;
  const bool active = IsAlive() && mActiveSelf && (!parent || parent->Object().mActiveInHierarchy);
  // Where the result stays the same, nothing below can change, so the walk stops. A child that was
  // switched off itself is thus left alone when its parent goes off.
  if (std::exchange(mActiveInHierarchy, active) == active) return;
  affected.insert(affected.end(), mComponents.begin(), mComponents.end());
  for (Transform* child : mTransform.mChildren) child->Object().PassActivityDown(affected);
}

void SceneObject::Doom(float delay) {
  World& world = World::Current();
  world.mDoomed.push_back({this, nullptr, world.Time() + delay});
}

// A hook may still rescue a child by giving it another parent, or add components and children, which go too.
void SceneObject::Retire() {
  mRetired = true;
  // Hooks may change both lists, so each loop walks a copy.
  for (Component* component : std::vector(mComponents)) component->Retire();
  for (Transform* child : std::vector(mTransform.mChildren)) {
    // A child that a hook has moved to another parent is still in the copy, but is no longer ours
    // to retire.
    if (child->mParent == &mTransform) child->Object().Retire();
  }
}

void SceneObject::Remove() {
  if (!IsAlive()) return;
  // Retiring the whole subtree first lets every last hook find its objects still in place.
  Retire();
  while (!mTransform.mChildren.empty()) mTransform.mChildren.back()->Object().Remove();
  while (!mComponents.empty()) {
    Component* last = mComponents.back();
    // Catches a component that a hook attached after `Retire` had copied the list.
    last->Retire();
    last->Remove();
  }
  mTransform.Link(nullptr);
  // Searches through the world's objects skip it from here on, even while it is still listed
  // there.
  mActiveInHierarchy = false;
  // Comes last, so that a `Ref` to the object still works in the hooks above.
  Expire();
}

void Destroy(const Ref<SceneObject>& object, float delay) {
  if (object) object->Doom(delay);
}

void DestroyNow(const Ref<SceneObject>& object) {
  // Once an object has begun to retire, a call from one of its hooks does nothing, and the removal
  // under way goes on.
  if (object && !object->mRetired) object->Remove();
}

// The result is a snapshot, so the caller may create objects or change their activity while
// walking it.
std::vector<SceneObject*> ActiveObjects() {
  std::vector<SceneObject*> active;
  for (const auto& object : World::Current().Objects()) {
    if (object->IsActiveInHierarchy()) active.push_back(object.get());
  }
  return active;
}

Ref<SceneObject> FindObject(std::string_view name) {
  return FindActive([&](const SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
  return FindActive([&](const SceneObject& object) { return object.Tag() == tag; });
}

}  // namespace glimmora
