#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace glimmora {

// The base of whatever a `Ref` can point to or a subscription can belong to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

  bool IsAlive() const { return *mAlive; }

 protected:
  // From now on every `Ref` to this reads as null.
  void Expire() { *mAlive = false; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowNullRef(const std::type_info& type);

// A pointer that owns nothing and reads as null once its target is destroyed. Using a null one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : mTarget(target), mAlive(target ? static_cast<const Tracked*>(target)->mAlive : nullptr) {}
  template <class U>
  requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return mAlive && *mAlive ? mTarget : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (T* target = Get()) return target;
    ThrowNullRef(typeid(Ref));
  }

  // The same target as a `U`, or null when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* mTarget = nullptr;
  std::shared_ptr<const bool> mAlive;
};

}  // namespace glimmora
