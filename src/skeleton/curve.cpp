/*
 * Builds a Bezier's sample table once, then eases by finding the first sample at or past `t` and
 * interpolating from the one before it.
 */
#include "skeleton/curve.h"

namespace skeleton {

Curve Curve::Bezier(float x1, float y1, float x2, float y2) {
    Curve c(Type::Bezier);
    // Sampling once here keeps easing cheap at play time: a short scan and a lerp.
    for (int i = 0; i < kSamples; ++i) {
        // The samples sit at 1/16 to 15/16; Ease supplies both ends itself.
        const float t = static_cast<float>(i + 1) / (kSamples + 1), u = 1 - t;
        const float a = 3 * u * u * t, b = 3 * u * t * t, d = t * t * t;
        c.x_[i] = a * x1 + b * x2 + d;
        c.y_[i] = a * y1 + b * y2 + d;
    }
    return c;
}

float Curve::Ease(float t) const {
    switch (type_) {
        case Type::Linear: return t;
        case Type::Stepped: return t >= 1 ? 1.0f : 0.0f;
        case Type::Bezier: break;
    }
    float px = 0, py = 0;
    for (int i = 0; i <= kSamples; ++i) {
        const float x = i < kSamples ? x_[i] : 1.0f, y = i < kSamples ? y_[i] : 1.0f;
        // Where the curve rises vertically both x are equal, so `y` is taken without dividing.
        if (t <= x) return x > px ? py + (y - py) * (t - px) / (x - px) : y;
        px = x;
        py = y;
    }
    return 1;
}

}  // namespace skeleton
