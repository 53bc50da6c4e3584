#pragma once

namespace hl {

// Easing curves: map the linear progress t in [0, 1] to the eased progress.
// Every curve gives 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot
// in between.
enum class Ease {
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
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress of `ease` at t (t is clamped to [0, 1]).
float EaseValue(Ease ease, float t);

// The curve new animations get when none is set: OutQuad unless changed.
Ease DefaultEase();
void SetDefaultEase(Ease ease);

}  // namespace hl
