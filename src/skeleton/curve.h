#pragma once
// Easing of one key segment: linear, stepped (hold until the next key) or a cubic Bezier curve.
// Every kind is a table of eased values at evenly spaced progress, so easing is one lerp with no
// branch on the kind.

#include <algorithm>
#include <array>

namespace skeleton {

class Curve {
public:
    static Curve Linear();
    static Curve Stepped();
    // The curve through (0, 0), (x1, y1), (x2, y2), (1, 1); x1 and x2 must lie in 0..1.
    static Curve Bezier(float x1, float y1, float x2, float y2);

    // Eased progress for linear progress `t` in 0..1 (below 1: at 1 the next key holds).
    float Ease(float t) const {
        const float at = t * kSegments;
        const int i = std::clamp(static_cast<int>(at), 0, kSegments - 1);
        return y_[i] + (y_[i + 1] - y_[i]) * (at - static_cast<float>(i));
    }

private:
    static constexpr int kSegments = 16;
    Curve() = default;
    std::array<float, kSegments + 1> y_{};
};

}  // namespace skeleton
