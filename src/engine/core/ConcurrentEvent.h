#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace glimmora {

// Keeps a handler subscribed. Once it is reset or destroyed, the handler is not running on any other thread and is
// never called again.
using Subscription = std::shared_ptr<void>;

// An event that may be raised, subscribed to and left on any thread, also from inside one of its handlers.
template <class... Args>
class ConcurrentEvent {
 public:
  [[nodiscard]] Subscription Add(std::function<void(Args...)> handler) {
    const auto entry = std::make_shared<Entry>();
    entry->handler = std::move(handler);
    const std::scoped_lock lock(mMutex);
    std::erase_if(mEntries, [](const auto& known) { return known.expired(); });
    mEntries.push_back(entry);
    return {entry.get(), [held = entry](void*) mutable {
              const auto leaving = std::move(held);
              const std::scoped_lock calling(leaving->mutex);
              leaving->subscribed = false;
            }};
  }

  // Whether a handler is subscribed.
  bool HasHandlers() {
    for (const auto& known : Entries()) {
      if (!known.expired()) return true;
    }
    return false;
  }

  void Raise(Args... args) {
    for (const auto& known : Entries()) {
      const auto entry = known.lock();
      if (!entry) continue;
      const std::scoped_lock calling(entry->mutex);
      if (entry->subscribed) Guarded("an event handler", [&] { entry->handler(args...); });
    }
  }

 private:
  struct Entry {
    std::recursive_mutex mutex;
    bool subscribed = true;
    std::function<void(Args...)> handler;
  };

  std::vector<std::weak_ptr<Entry>> Entries() {
    const std::scoped_lock lock(mMutex);
    return mEntries;
  }

  std::mutex mMutex;
  std::vector<std::weak_ptr<Entry>> mEntries;
};

}  // namespace glimmora
