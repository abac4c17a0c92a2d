#pragma once

#include <cstdint>

#include "engine/core/Transform.h"

namespace glimmora {

// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;

inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

// A named node of the hierarchy that carries components. The world owns it.
class SceneObject final : public Tracked {
 public:
  // An empty, active object, at the origin of its parent or of the world.
  static Ref<SceneObject> Create(std::string name, const Ref<Transform>& parent = nullptr);

  const std::string& Name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  const std::string& Tag() const { return mTag; }
  void SetTag(std::string tag) { mTag = std::move(tag); }
  int Layer() const { return mLayer; }
  void SetLayer(int layer) { mLayer = layer; }
  void SetLayerRecursively(int layer);
  bool IsOn(LayerMask layers) const { return (layers & MaskOf(mLayer)) != 0; }

  Transform& Trans() { return mTransform; }
  const Transform& Trans() const { return mTransform; }

  bool IsActiveSelf() const { return mActiveSelf; }
  bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
  void SetActive(bool active);

  // Lets the topmost ancestor, and so this object, survive level loads.
  void KeepAcrossLevels() { mTransform.Root().Object().mKept = true; }

  // On an active object the component wakes before this returns.
  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* Attach(std::unique_ptr<Component> component);

  template <class T>
  Ref<T> GetComponent() {
    for (Component* component : mComponents) {
      if (auto* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const auto existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  // These look at this object, then depth first below it. `Among::Active` passes over children that are switched
  // off themselves, whatever this object's own state.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Among among = Among::Active) {
    std::vector<Ref<T>> found;
    for (SceneObject* object : Subtree(among)) object->Collect(found);
    return found;
  }
  template <class T>
  Ref<T> GetComponentInChildren(Among among = Among::Active) {
    for (SceneObject* object : Subtree(among)) {
      if (auto match = object->GetComponent<T>()) return match;
    }
    return nullptr;
  }
  std::vector<SceneObject*> Subtree(Among among);

  // Looks at this object, then at its ancestors from the nearest on.
  template <class T>
  Ref<T> GetComponentInParents() {
    const auto own = GetComponent<T>();
    return own || !mTransform.mParent ? own : mTransform.mParent->Object().GetComponentInParents<T>();
  }

  // Hands a message to every component that is awake, and answers whether one knew it.
  bool Send(std::string_view message, const std::string& text = {});

 private:
  friend class Component;
  friend class Transform;
  friend class World;
  friend void Destroy(const Ref<SceneObject>& object, float delay);
  friend void DestroyNow(const Ref<SceneObject>& object);

  explicit SceneObject(std::string name);

  template <class T>
  void Collect(std::vector<Ref<T>>& found) {
    for (Component* component : mComponents) {
      if (auto* match = dynamic_cast<T*>(component)) found.emplace_back(match);
    }
  }
  void AppendSubtree(Among among, std::vector<SceneObject*>& objects);
  void RefreshActivity();
  void PassActivityDown(std::vector<Component*>& affected);
  void Doom(float delay);
  void Retire();
  void Remove();

  std::string mName;
  std::string mTag;
  int mLayer = kDefaultLayer;
  bool mActiveSelf = true;
  bool mActiveInHierarchy = true;
  bool mKept = false;
  bool mRetired = false;
  Transform mTransform;
  std::vector<Component*> mComponents;
};

// Destroys the object and all below it after this frame's `OnAfterFrame` calls, or at the frame's end when those are
// over; with a delay, in the first frame by which that has passed. Null is ignored.
void Destroy(const Ref<SceneObject>& object, float delay = 0);
void DestroyNow(const Ref<SceneObject>& object);

// These see active objects only, oldest first.
std::vector<SceneObject*> ActiveObjects();
Ref<SceneObject> FindObject(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);
template <class T>
std::vector<Ref<T>> FindComponents() {
  std::vector<Ref<T>> found;
  for (SceneObject* object : ActiveObjects()) {
    for (const auto& component : object->GetComponents<T>()) found.push_back(component);
  }
  return found;
}

template <class T>
Ref<T> Component::GetComponent() const {
  return Object().GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(Among among) const {
  return Object().GetComponentInChildren<T>(among);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(Among among) const {
  return Object().GetComponentsInChildren<T>(among);
}
template <class T>
Ref<T> Component::GetComponentInParents() const {
  return Object().GetComponentInParents<T>();
}

}  // namespace glimmora
