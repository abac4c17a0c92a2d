#pragma once

#include "engine/ui/Panel.h"

namespace glimmora {

// Scrolls a panel toward a local position, fast at first and ever slower, while its window stays in place.
class SpringMotion final : public Component {
 public:
  // Replaces the panel's running motion, whose component it answers again.
  static Ref<SpringMotion> Begin(Panel& panel, Vec3 target, float strength);

  bool IsFinished() const { return !Enabled(); }

 protected:
  void OnWake() override { RunDuring(Phase::Tweens, &SpringMotion::Step); }

 private:
  void Step();

  Vec2 mTarget{0};
  float mStrength = 0;
};

}  // namespace glimmora
