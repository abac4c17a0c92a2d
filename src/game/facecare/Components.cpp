#include "game/facecare/Components.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/facecare/GameMakeUpSceneManager.h"
#include "game/facecare/GameSpaSceneManager.h"

namespace glimmora {

void RegisterFaceCareComponents(ComponentRegistry& registry) {
  // One line for each component that content names.
  registry.Add<GameMakeUpSceneManager>();
  registry.Add<GameSpaSceneManager>();
}

}  // namespace glimmora
