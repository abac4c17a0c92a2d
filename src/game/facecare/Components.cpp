#include "game/facecare/Components.h"

#include "engine/assets/ComponentRegistry.h"

namespace glimmora {

void RegisterFaceCareComponents([[maybe_unused]] ComponentRegistry& registry) {
  // One line for each component that content names.
}

}  // namespace glimmora
