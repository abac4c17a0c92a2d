#pragma once

#include "engine/ui/TouchListener.h"

namespace glimmora {

class Sound;

// Plays a sound at a click that finds it enabled, even when that click then disables it.
class ClickSound final : public Component, public TouchListener {
 public:
  void OnClick() override;
  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<Sound> mSound;
  float mVolume = 1;
};

}  // namespace glimmora
