#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace glimmora {

// A list of handlers, each of which ends with its owner.
// It may be changed, or destroyed, while it is raised: a handler added then waits for the next time, and one
// removed then is not called any more.
template <class... Args>
class Event {
 public:
  // Calls a member function of `owner`.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(Owner* owner, Method method) {
    Append(owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); });
  }
  // Calls any function for as long as `owner` lives.
  void Add(const Tracked* owner, std::function<void(Args...)> handler) { Append(owner, {}, std::move(handler)); }

  template <class Method>
  void Remove(const Tracked* owner, Method method) {
    RemoveWhere([&](const Entry& entry) { return entry.owner.Get() == owner && entry.key == KeyOf(method); });
  }
  // Removes every handler of `owner`.
  void Remove(const Tracked* owner) {
    RemoveWhere([&](const Entry& entry) { return entry.owner.Get() == owner; });
  }

  bool HasHandlers() const {
    for (const auto& entry : mEntries) {
      if (entry->owner) return true;
    }
    return false;
  }

  void Raise(Args... args) {
    RemoveWhere([](const Entry& entry) { return !entry.owner; });
    const auto entries = mEntries;
    for (const auto& entry : entries) {
      if (entry->owner) Guarded("an event handler", [&] { entry->handler(args...); });
    }
  }

 private:
  using Key = std::array<std::byte, sizeof(void (Event::*)())>;

  struct Entry {
    Ref<const Tracked> owner;
    Key key;
    std::function<void(Args...)> handler;
  };

  template <class Method>
  static Key KeyOf(Method method) {
    return std::bit_cast<Key>(method);
  }

  void Append(const Tracked* owner, Key key, std::function<void(Args...)> handler) {
    mEntries.push_back(std::make_shared<Entry>(Entry{owner, key, std::move(handler)}));
  }

  template <class Test>
  void RemoveWhere(Test test) {
    std::erase_if(mEntries, [&](const std::shared_ptr<Entry>& entry) {
      if (test(*entry)) entry->owner = nullptr;
      return !entry->owner;
    });
  }

  std::vector<std::shared_ptr<Entry>> mEntries;
};

}  // namespace glimmora
