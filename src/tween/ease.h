/*
 * Turns a time fraction into an eased fraction in two layers. Shape holds the formula of one
 * curve, picked at compile time, and counts on t lying strictly between 0 and 1; the templated
 * Evaluate settles both ends before calling it. The run-time Evaluate switches on the curve and
 * forwards to the matching template, so code that knows its curve can skip the switch. Nothing
 * here keeps state.
 */
#pragma once
// Easing curves: how a tween's progress in time maps to progress in value. Inline, since every
// running tween evaluates one each frame.

#include <cmath>
#include <numbers>

namespace tween {

// A new curve needs a branch in Shape, which has no final else, a case in the run-time Evaluate
// and an entry in EnumNames. It must go before InOutBounce, because kEaseCount is that
// enumerator's value plus one.
enum class Ease : unsigned char {
    Linear,
    // In curves are the base shapes, and each Out curve is 1 - In(1 - t). InOut curves run the In
    // shape over the first half and the Out shape over the second, each at half height; back and
    // elastic use their own constants there.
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
    InSine,
    OutSine,
    InOutSine,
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

// The curve a tween uses when the caller sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Pieces of the curves below.
namespace ease_detail {

constexpr float kPi = std::numbers::pi_v<float>;
// Makes InBack dip to about -0.1 near t = 0.42 and OutBack rise to about 1.1 near t = 0.58.
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas of equal steepness. Since k is d squared, neighbouring pieces meet at 1: at t = 1
// / d the first gives 7.5625 / 7.5625, and the second, 0.5 / d from its centre, gives 0.25 + 0.75.
// The added constants are the low points of the rebounds.
inline float OutBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// The power curves differ only in their exponent.
inline float Pow(float t, int n) {
    // Starting from t leaves n - 1 multiplications; n must be at least 1, as smaller values also
    // return t.
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
inline float InPow(float t, int n) { return Pow(t, n); }
inline float OutPow(float t, int n) { return 1 - Pow(1 - t, n); }
// The halves meet at 0.5. With n = 2, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 -
// 0.125 = 0.875.
inline float InOutPow(float t, int n) { return t < 0.5f ? Pow(2 * t, n) / 2 : 1 - Pow(2 - 2 * t, n) / 2; }

}  // namespace ease_detail

// The shape of curve `E` for t strictly between 0 and 1. Back and elastic curves overshoot.
template <Ease E>
[[gnu::always_inline]] inline float Shape(float t) {
    using namespace ease_detail;
    if constexpr (E == Ease::Linear)
        return t;
    else if constexpr (E == Ease::InQuad)
        return InPow(t, 2);
    else if constexpr (E == Ease::OutQuad)
        return OutPow(t, 2);
    else if constexpr (E == Ease::InOutQuad)
        return InOutPow(t, 2);
    else if constexpr (E == Ease::InCubic)
        return InPow(t, 3);
    else if constexpr (E == Ease::OutCubic)
        return OutPow(t, 3);
    else if constexpr (E == Ease::InOutCubic)
        return InOutPow(t, 3);
    else if constexpr (E == Ease::InQuart)
        return InPow(t, 4);
    else if constexpr (E == Ease::OutQuart)
        return OutPow(t, 4);
    else if constexpr (E == Ease::InOutQuart)
        return InOutPow(t, 4);
    else if constexpr (E == Ease::InQuint)
        return InPow(t, 5);
    else if constexpr (E == Ease::OutQuint)
        return OutPow(t, 5);
    else if constexpr (E == Ease::InOutQuint)
        return InOutPow(t, 5);
    else if constexpr (E == Ease::InSine)
        return 1 - std::cos(t * kPi / 2);
    else if constexpr (E == Ease::OutSine)
        return std::sin(t * kPi / 2);
    else if constexpr (E == Ease::InOutSine)
        return (1 - std::cos(kPi * t)) / 2;
    else if constexpr (E == Ease::InExpo)
        return std::exp2(10 * t - 10);
    else if constexpr (E == Ease::OutExpo)
        return 1 - std::exp2(-10 * t);
    else if constexpr (E == Ease::InOutExpo)
        return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
    else if constexpr (E == Ease::InCirc)
        return 1 - std::sqrt(1 - t * t);
    else if constexpr (E == Ease::OutCirc)
        return std::sqrt(1 - (t - 1) * (t - 1));
    else if constexpr (E == Ease::InOutCirc)
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    else if constexpr (E == Ease::InBack) {
        constexpr float c = kBackOvershoot;
        return (c + 1) * t * t * t - c * t * t;
    } else if constexpr (E == Ease::OutBack) {
        constexpr float c = kBackOvershoot;
        const float u = t - 1;
        return 1 + (c + 1) * u * u * u + c * u * u;
    } else if constexpr (E == Ease::InOutBack) {
        // The larger constant makes up for each half being drawn at half height, which keeps the
        // dip near -0.1.
        constexpr float c = kBackOvershoot * 1.525f;
        const float u = 2 * t;
        return t < 0.5f ? u * u * ((c + 1) * u - c) / 2 : ((u - 2) * (u - 2) * ((c + 1) * (u - 2) + c) + 2) / 2;
    } else if constexpr (E == Ease::InElastic)
        return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
    else if constexpr (E == Ease::OutElastic)
        return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    else if constexpr (E == Ease::InOutElastic) {
        // Both halves share this sine. At t = 0.5 its angle is -1.125 * 2 * pi / 4.5, or -pi / 2,
        // so it is -1 and each half gives 0.5 where they join.
        const float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
        return t < 0.5f ? -std::exp2(20 * t - 10) * s / 2 : std::exp2(10 - 20 * t) * s / 2 + 1;
    } else if constexpr (E == Ease::InBounce)
        return 1 - OutBounce(1 - t);
    else if constexpr (E == Ease::OutBounce)
        return OutBounce(t);
    else if constexpr (E == Ease::InOutBounce)
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

// Eased progress of curve `E` for time progress t in [0, 1]; exactly 0 at t <= 0 and 1 at t >= 1.
template <Ease E>
[[gnu::always_inline]] inline float Evaluate(float t) {
    // Some formulas miss the ends: InExpo's gives 2^-10, about 0.001, at t = 0. The checks also
    // keep t above 1 from the circ curves, whose square roots would be NaN there.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Shape<E>(t);
}

// The same for a curve chosen at run time.
[[gnu::always_inline]] inline float Evaluate(Ease ease, float t) {
    switch (ease) {
#define DRALEN_EASE_CASE(name) \
    case Ease::name: return Evaluate<Ease::name>(t);
        DRALEN_EASE_CASE(Linear)
        DRALEN_EASE_CASE(InQuad)
        DRALEN_EASE_CASE(OutQuad) DRALEN_EASE_CASE(InOutQuad) DRALEN_EASE_CASE(InCubic) DRALEN_EASE_CASE(OutCubic)
            DRALEN_EASE_CASE(InOutCubic) DRALEN_EASE_CASE(InQuart) DRALEN_EASE_CASE(OutQuart) DRALEN_EASE_CASE(InOutQuart)
                DRALEN_EASE_CASE(InQuint) DRALEN_EASE_CASE(OutQuint) DRALEN_EASE_CASE(InOutQuint) DRALEN_EASE_CASE(InSine)
                    DRALEN_EASE_CASE(OutSine) DRALEN_EASE_CASE(InOutSine) DRALEN_EASE_CASE(InExpo) DRALEN_EASE_CASE(OutExpo)
                        DRALEN_EASE_CASE(InOutExpo) DRALEN_EASE_CASE(InCirc) DRALEN_EASE_CASE(OutCirc) DRALEN_EASE_CASE(InOutCirc)
                            DRALEN_EASE_CASE(InBack) DRALEN_EASE_CASE(OutBack) DRALEN_EASE_CASE(InOutBack) DRALEN_EASE_CASE(InElastic)
                                DRALEN_EASE_CASE(OutElastic) DRALEN_EASE_CASE(InOutElastic) DRALEN_EASE_CASE(InBounce)
                                    DRALEN_EASE_CASE(OutBounce) DRALEN_EASE_CASE(InOutBounce)
#undef DRALEN_EASE_CASE
    }
    // Reached only by a value that is none of the enumerators, which is then eased linearly.
    return Evaluate<Ease::Linear>(t);
}

// How many curves there are, for tables indexed by curve.
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

}  // namespace tween
