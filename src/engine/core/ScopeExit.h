#pragma once

#include <utility>

#include "engine/core/Log.h"

namespace glimmora {

// Runs an action when its scope is left. In a routine that includes being stopped half-way.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : mAction(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { Guarded("leaving a scope", mAction); }

 private:
  Action mAction;
};

}  // namespace glimmora
