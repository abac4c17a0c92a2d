#pragma once

#include "engine/core/SceneObject.h"

namespace glimmora {

// Shows in turn, by name, those pictures of its sprite's atlas whose names begin with a prefix.
class SpriteAnimation final : public Component {
 public:
  // Goes back to the first frame.
  void Restart();
  bool Loop() const { return mLoop; }
  void SetLoop(bool loop) { mLoop = loop; }
  void Describe(Fields& fields) override;

 protected:
  void OnFrame() override;

 private:
  void ShowFrame();

  std::string mPrefix;
  float mFramesPerSecond = 10;
  bool mLoop = true;
  float mElapsed = 0;
};

}  // namespace glimmora
