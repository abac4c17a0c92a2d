#pragma once

#include <vector>

#include "engine/core/World.h"

namespace glimmora {

// The enabled components of one kind, oldest first. Each joins in `OnEnable` and leaves in `OnDisable`.
template <class T>
class Roster {
 public:
  static void Join(T* member) { Shared<Roster>().mMembers.push_back(member); }
  static void Leave(T* member) { std::erase(Shared<Roster>().mMembers, member); }
  // Copy the list before running code that may enable or disable a member.
  static const std::vector<T*>& Members() { return Shared<Roster>().mMembers; }

 private:
  std::vector<T*> mMembers;
};

}  // namespace glimmora
