#pragma once

namespace glimmora {

// clang-format off
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
  Spring,
  Punch,
};
// clang-format on

// The share of the way that is covered at `progress`, which is clamped. It starts at exactly 0 and ends at exactly 1,
// except for a punch, which swings back to 0. Some eases overshoot.
float Eased(Ease ease, float progress);

}  // namespace glimmora
