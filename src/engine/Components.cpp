#include "engine/Components.h"

#include "engine/assets/ComponentRegistry.h"

namespace glimmora {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {
  // One line for each component that content names.
}

}  // namespace glimmora
