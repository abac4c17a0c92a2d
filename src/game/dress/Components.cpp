/*
 * Registers the dress scenes' component types with the registry that it is given.
 */
#include "game/dress/Components.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/dress/GameChangeFace.h"
#include "game/dress/GameDressSceneManager.h"
#include "game/dress/GameRoleSceneManager.h"
#include "game/dress/GameSceneContentAutoEvade.h"
#include "game/dress/GameUIDressCategoryFrameSpriteButton.h"
#include "game/dress/GameUIDressIconSpriteButton.h"
#include "game/dress/GameUISkinIconFrameSpriteButton.h"

namespace glimmora {

// `Add` takes only the type, as its template argument, so a new component needs its header
// included above as well as its own line here.
void RegisterDressComponents(ComponentRegistry& registry) {
  // One line for each component that content names.
  registry.Add<GameChangeFace>();
  registry.Add<GameDressSceneManager>();
  registry.Add<GameRoleSceneManager>();
  registry.Add<GameSceneContentAutoEvade>();
  registry.Add<GameUIDressCategoryFrameSpriteButton>();
  registry.Add<GameUIDressIconSpriteButton>();
  registry.Add<GameUISkinIconFrameSpriteButton>();
}

}  // namespace glimmora
