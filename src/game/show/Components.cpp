#include "game/show/Components.h"

#include "engine/assets/ComponentRegistry.h"

namespace glimmora {

void RegisterShowComponents([[maybe_unused]] ComponentRegistry& registry) {
  // One line for each component that content names.
}

}  // namespace glimmora
