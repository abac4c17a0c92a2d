/*
 * Passes one shared component registry through the registration function of each layer in turn;
 * Game calls this before it loads its first level, and a new layer's components need their own
 * call added here.
 */
#include "app/Components.h"

#include "ZuliCommon/Components.h"
#include "engine/Components.h"
#include "engine/assets/ComponentRegistry.h"
#include "game/dress/Components.h"
#include "game/facecare/Components.h"
#include "game/services/Components.h"
#include "game/shell/Components.h"
#include "game/show/Components.h"
#include "nimbo/Components.h"

namespace glimmora {

void RegisterAllComponents() {
  auto& registry = Shared<ComponentRegistry>();
  RegisterEngineComponents(registry);
  RegisterStudioComponents(registry);
  RegisterBridgeComponents(registry);
  RegisterServiceComponents(registry);
  RegisterShellComponents(registry);
  RegisterDressComponents(registry);
  RegisterFaceCareComponents(registry);
  RegisterShowComponents(registry);
}

}  // namespace glimmora
