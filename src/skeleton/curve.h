#pragma once
// Easing of one key segment: linear, stepped (hold until the next key) or a cubic Bezier curve.

#include <array>

namespace skeleton {

class Curve {
public:
    enum class Type { Linear, Stepped, Bezier };

    static Curve Linear() { return Curve(Type::Linear); }
    static Curve Stepped() { return Curve(Type::Stepped); }
    // The curve through (0, 0), (x1, y1), (x2, y2), (1, 1); x1 and x2 must lie in 0..1.
    static Curve Bezier(float x1, float y1, float x2, float y2);

    Type type() const { return type_; }
    // Eased progress for linear progress `t` (0..1) between two keys.
    float Ease(float t) const;

private:
    static constexpr int kSamples = 15;  // points along the curve, ends excluded
    explicit Curve(Type type) : type_(type) {}
    Type type_;
    std::array<float, kSamples> x_{}, y_{};
};

}  // namespace skeleton
