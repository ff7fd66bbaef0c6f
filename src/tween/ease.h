#pragma once
// Easing curves: how a tween's progress in time maps to progress in value.

namespace tween {

enum class Ease : unsigned char {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The curve a tween uses when the caller sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for time progress t in [0, 1]; exactly 0 at t <= 0 and 1 at t >= 1.
// Back and elastic curves overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace tween
