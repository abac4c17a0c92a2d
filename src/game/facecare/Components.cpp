#include "game/facecare/Components.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/facecare/GameSpaSceneManager.h"

namespace glimmora {

void RegisterFaceCareComponents(ComponentRegistry& registry) {
  // One line for each component that content names.
  registry.Add<GameSpaSceneManager>();
}

}  // namespace glimmora
