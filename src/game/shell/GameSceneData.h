#pragma once

#include <string>

#include "game/shell/GameSceneId.h"

namespace glimmora {

// A scene of the scene table: the template of its manager, and whether the scene it follows stays.
struct GameSceneData {
  GameSceneData(GameSceneId id, std::string managerName, bool additive)
      : sceneId(id), managerNameInResources(std::move(managerName)), isAdditive(additive) {}

  GameSceneId sceneId;
  std::string managerNameInResources;
  bool isAdditive;
};

// A panel that covers the screen during a switch, with its three clips.
struct GameTransitionData {
  GameTransitionData(std::string name, std::string in, std::string idle, std::string out)
      : nameInResources(std::move(name)),
        inAnimationName(std::move(in)),
        idleAnimationName(std::move(idle)),
        outAnimationName(std::move(out)) {}

  std::string nameInResources;
  std::string inAnimationName;
  std::string idleAnimationName;
  std::string outAnimationName;
};

}  // namespace glimmora
