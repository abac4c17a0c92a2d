#include "game/shell/Components.h"

#include "engine/assets/ComponentRegistry.h"

namespace glimmora {

void RegisterShellComponents([[maybe_unused]] ComponentRegistry& registry) {
  // One line for each component that content names.
}

}  // namespace glimmora
