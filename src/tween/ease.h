#pragma once
// Easing curves: how a tween's progress in time maps to progress in value. Inline, since every
// running tween evaluates one each frame.

#include <cmath>
#include <numbers>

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

// Pieces of the curves below.
namespace ease_detail {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

inline float OutBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return k * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return k * t * t + 0.9375f; }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// The power curves differ only in their exponent.
inline float Pow(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
inline float InPow(float t, int n) { return Pow(t, n); }
inline float OutPow(float t, int n) { return 1 - Pow(1 - t, n); }
inline float InOutPow(float t, int n) { return t < 0.5f ? Pow(2 * t, n) / 2 : 1 - Pow(2 - 2 * t, n) / 2; }

}  // namespace ease_detail

// Eased progress for time progress t in [0, 1]; exactly 0 at t <= 0 and 1 at t >= 1.
// Back and elastic curves overshoot in between.
[[gnu::always_inline]] inline float Evaluate(Ease ease, float t) {
    using namespace ease_detail;
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        case Ease::InBack: {
            constexpr float c = kBackOvershoot;
            return (c + 1) * t * t * t - c * t * t;
        }
        case Ease::OutBack: {
            constexpr float c = kBackOvershoot;
            const float u = t - 1;
            return 1 + (c + 1) * u * u * u + c * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = kBackOvershoot * 1.525f;
            const float u = 2 * t;
            return t < 0.5f ? u * u * ((c + 1) * u - c) / 2 : ((u - 2) * (u - 2) * ((c + 1) * (u - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
            return t < 0.5f ? -std::exp2(20 * t - 10) * s / 2 : std::exp2(10 - 20 * t) * s / 2 + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace tween
