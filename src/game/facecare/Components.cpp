/*
 * Adds the face-care scenes' component types to the given registry, one template call for each
 * type, which is why the full class definitions are included here rather than in the header.
 */
#include "game/facecare/Components.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/facecare/GameMakeUpSceneManager.h"
#include "game/facecare/GameSpaSceneManager.h"
#include "game/facecare/TestMainController.h"
#include "game/facecare/TestMakeupController.h"

namespace glimmora {

void RegisterFaceCareComponents(ComponentRegistry& registry) {
  // One line for each component that content names.
  registry.Add<GameMakeUpSceneManager>();
  registry.Add<GameSpaSceneManager>();
  registry.Add<PerfumeTest>();
  registry.Add<TestMainController>();
  registry.Add<TestMakeupController>();
  registry.Add<TestMakeupScene>();
}

}  // namespace glimmora
