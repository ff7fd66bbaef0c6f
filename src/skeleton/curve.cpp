#include "skeleton/curve.h"

namespace skeleton {
namespace {

float CubicBezier(float a, float b, float t) {
    const float u = 1 - t;
    return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

}  // namespace

Curve Curve::Linear() {
    Curve c;
    for (int i = 0; i <= kSegments; ++i) c.y_[i] = static_cast<float>(i) / kSegments;
    return c;
}

Curve Curve::Stepped() { return Curve(); }

Curve Curve::Bezier(float x1, float y1, float x2, float y2) {
    Curve c;
    // x grows with the curve parameter when x1 and x2 lie in 0..1, so halving finds the parameter
    // of each grid x.
    for (int i = 0; i <= kSegments; ++i) {
        const float x = static_cast<float>(i) / kSegments;
        float lo = 0, hi = 1;
        for (int step = 0; step < 24; ++step) {
            const float mid = (lo + hi) / 2;
            (CubicBezier(x1, x2, mid) < x ? lo : hi) = mid;
        }
        c.y_[i] = CubicBezier(y1, y2, (lo + hi) / 2);
    }
    c.y_.front() = 0;
    c.y_.back() = 1;
    return c;
}

}  // namespace skeleton
