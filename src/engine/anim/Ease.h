#pragma once

#include "engine/core/TextCodec.h"

namespace engine {

// The shape of a change over time. The numbers are stored in content, so they never change.
enum class Ease {
  Unset = 0,  // eases as OutQuad
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
  INTERNAL_Zero = 36,    // always 1
  INTERNAL_Custom = 37,  // the caller samples a Curve instead
};
ENGINE_ENUM_NAMES(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                  InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
                  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
                  OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash, INTERNAL_Zero, INTERNAL_Custom)

inline constexpr float kDefaultOvershoot = 1.7f;

// The eased share of a change after `time` of its `duration`; 1 when there is no duration.
// `overshootOrAmplitude` is the overshoot of the Back eases, the amplitude of the Elastic ones and the number of sweeps
// of the Flash ones. `period` is the Elastic period in seconds; 0 derives it from the duration.
float Eased(Ease ease, float time, float duration = 1, float overshootOrAmplitude = kDefaultOvershoot,
            float period = 0);

}  // namespace engine
