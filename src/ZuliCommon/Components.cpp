#include "ZuliCommon/Components.h"

#include "ZuliCommon/MakeupSalon/ZuliMakeupShowerhead.h"
#include "engine/assets/ComponentRegistry.h"

namespace glimmora {

void RegisterStudioComponents(ComponentRegistry& registry) {
  // One line for each component that content names.
  registry.Add<ZuliMakeupShowerhead>();
}

}  // namespace glimmora
