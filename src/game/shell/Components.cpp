/*
 * Enters the shell's component types in the registry, so that content can refer to them. A class
 * that content names needs its line here.
 */
#include "game/shell/Components.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/shell/GameGesturePanel.h"
#include "game/shell/GameLookAt.h"
#include "game/shell/GameMainController.h"
#include "game/shell/GameMainSceneManager.h"
#include "game/shell/GameMapSceneManager.h"
#include "game/shell/GameStarEffect.h"
#include "game/shell/GameUISpriteIDButton.h"
#include "game/shell/UISceneRoot.h"

namespace glimmora {

void RegisterShellComponents(ComponentRegistry& registry) {
  // One line for each component that content names.
  registry.Add<GameGesturePanel>();
  registry.Add<GameLookAt>();
  registry.Add<GameMainController>();
  registry.Add<GameMainSceneManager>();
  // Some types, such as this one, the switch button and the `UIRoot` containers, have no include
  // of their own and come in through the headers above.
  registry.Add<GameMapLimoController>();
  registry.Add<GameMapSceneManager>();
  registry.Add<GameStarEffect>();
  registry.Add<GameUISpriteIDButton>();
  registry.Add<GameUISwitchSpriteIDButton>();
  registry.Add<UIRootDressContainer>();
  registry.Add<UIRootMakeUpContainer>();
  registry.Add<UIRootRoleContainer>();
  registry.Add<UIRootSpaContainer>();
  registry.Add<UISceneRoot>();
}

}  // namespace glimmora
