// The standard easing curves.
#pragma once

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Step,  ///< Holds, and jumps at the end.
};
// clang-format on

/// Takes 0 to 0 and 1 to 1; `t` is clamped to that range, the result is not.
float Eased(Ease ease, float t);

void RegisterEase();

}  // namespace engine
