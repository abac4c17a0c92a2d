#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

class ScaleTween;
class Sprite;

// A twinkling star: random pulses of its scale tween. On an object named "Light_left" it instead lights one of its
// sprites at a time, at random.
class GameStarEffect final : public Component {
 public:
  static constexpr char kLightsName[] = "Light_left";
  static constexpr char kBackgroundPanelName[] = "Panel-Background";

  void Describe(Fields& fields) override;

  float starMinSize = 1.1f;
  float starMaxSize = 2.5f;
  int index = 0;

 protected:
  void OnStart() override;

 private:
  Routine RandomPlay();
  Routine RandomChange();

  std::vector<Ref<Sprite>> mLeftLight;
};

}  // namespace glimmora
