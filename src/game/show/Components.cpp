/*
 * Registers the components of the show scenes, so that content can name them. It is a single list
 * run against the registry passed in, and keeps no state. A new component needs both its header
 * above and a line here.
 */
#include "game/show/Components.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/show/ColorfulFirework.h"
#include "game/show/GameCupSceneManager.h"
#include "game/show/GameMusicSignController.h"
#include "game/show/GamePhotoSceneBgController.h"
#include "game/show/GamePhotoSceneManager.h"
#include "game/show/GameRedCarpetSceneManger.h"
#include "game/show/GameRedCarpetStations.h"
#include "game/show/GameSceneContentInteractionKinds.h"
#include "game/show/GameScreenshotCapture.h"
#include "game/show/GameUIPopupPhotoContent.h"
#include "game/show/RedCarpetSceneContainer.h"

namespace glimmora {

// The lines are in alphabetical order, which makes a missing or doubled one easy to spot.
// ColorfulFireworkSpawner has no line because it is abstract: only its two kinds can be created.
// Helpers such as GameCupLane are not components and do not belong here either.
void RegisterShowComponents(ComponentRegistry& registry) {
  // One line for each component that content names.
  registry.Add<ColorfulFireworkEmitParticle>();
  registry.Add<ColorfulFireworkExplodeParticle>();
  registry.Add<ColorfulFireworkPlayer>();
  registry.Add<GameCenterColliderCheck>();
  registry.Add<GameColorfulFireworkPlayer>();
  registry.Add<GameCupSceneManager>();
  registry.Add<GameMusicSignController>();
  registry.Add<GamePhotoGrid>();
  registry.Add<GamePhotoSceneBgController>();
  registry.Add<GamePhotoSceneManager>();
  registry.Add<GameRedCarpetSceneManger>();
  registry.Add<GameSceneContentInteractionArea>();
  registry.Add<GameSceneContentInteractionDatas>();
  registry.Add<GameSceneContentInteractionFansSign>();
  registry.Add<GameSceneContentInteractionInstantiateObject>();
  registry.Add<GameSceneContentInteractionPlayAudio>();
  registry.Add<GameSceneContentInteractionPlayRedCarpetRandomPose>();
  registry.Add<GameSceneContentInteractionPlayRoleAnimation>();
  registry.Add<GameSceneContentInteractionToNewScene>();
  registry.Add<GameSceneContentInteractionWallSign>();
  registry.Add<GameScreenshotCapture>();
  registry.Add<GameUIPopupPhotoContent>();
  registry.Add<RedCarpetSceneContainer>();
  registry.Add<SceneCameraFieldOfView>();
}

}  // namespace glimmora
