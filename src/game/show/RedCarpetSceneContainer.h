#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace glimmora {

class GameColorfulFireworkPlayer;

// The registry of the gala's level: what the red-carpet scene takes from the set when it builds its content.
class RedCarpetSceneContainer final : public Component {
 public:
  // The registry of the loaded level; null once it is gone.
  static Ref<RedCarpetSceneContainer> Instance();

  void Describe(Fields& fields) override;

  bool isLoaded = false;
  std::vector<Ref<GameColorfulFireworkPlayer>> fireworks;
  std::vector<Ref<SceneObject>> exclametionMarks;
  // The camera mover, then the camera focus; the focus's parent carries the flight's clip.
  std::vector<Ref<SceneObject>> cameras;
  Ref<SceneObject> guanggaopai;
  Ref<SceneObject> arrow;
  Ref<SceneObject> enviroment;
  Ref<SceneObject> car;

 protected:
  void OnWake() override;
};

// Widens the main camera's view while its level is loaded, and lets it see the layers of the level's tappable
// things; it gives back what it found.
class SceneCameraFieldOfView final : public Component {
 public:
  void Describe(Fields& fields) override;

  float fieldOfView = 40;
  LayerMask addedLayers = 0;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  float mOriginalFieldOfView = 0;
  LayerMask mOriginalLayers = 0;
  bool mChanged = false;
};

}  // namespace glimmora
