/*
 * Interpolation, clamping and 3x4 affine transforms: Compose builds a matrix, the product chains
 * two and Inverse undoes one. Points are column vectors, and the matrix has an implied last row of
 * 0 0 0 1, which the sums here fold in.
 */
#include "engine/math.h"

#include <algorithm>
#include <numbers>

namespace engine {

// t is not clamped, so values outside 0..1 extrapolate: LerpFloat(2, 4, 1.5) is 5.
float LerpFloat(float a, float b, float t) { return a + (b - a) * t; }
float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

Affine Affine::Compose(Vec3 p, Vec3 e, Vec3 s) {
    const float d = std::numbers::pi_v<float> / 180.0f;
    const float cx = std::cos(e.x * d), sx = std::sin(e.x * d);
    const float cy = std::cos(e.y * d), sy = std::sin(e.y * d);
    const float cz = std::cos(e.z * d), sz = std::sin(e.z * d);
    // R = Ry * Rx * Rz, so a vector turns about z first, then x, then y.
    const float r[3][3] = {
        {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
        {cx * sz, cx * cz, -sx},
        {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
    };
    Affine a;
    const float sc[3] = {s.x, s.y, s.z};
    const float t[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i) {
        // Scaling whole columns makes the scale act along the object's own axes, before the
        // rotation.
        for (int j = 0; j < 3; ++j) a.m[i][j] = r[i][j] * sc[j];
        a.m[i][3] = t[i];
    }
    return a;
}

// The product applies `o` first, then this matrix.
Affine Affine::operator*(const Affine& o) const {
    Affine out;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            // The implied last row of `o` is 1 only in this column, so the translation is added
            // only here.
            if (j == 3) v += m[i][3];
            out.m[i][j] = v;
        }
    }
    return out;
}

Vec3 Affine::Apply(Vec3 p) const {
    Vec3 v = ApplyVector(p);
    return {v.x + m[0][3], v.y + m[1][3], v.z + m[2][3]};
}

Vec3 Affine::ApplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Affine Affine::Inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    Affine inv;
    // A transform flattened by a zero scale cannot be undone; the identity is returned instead.
    if (det == 0.0f) return inv;
    const float k = 1.0f / det;
    const float r[3][3] = {
        {A * k, -(b * i - c * h) * k, (b * f - c * e) * k},
        {B * k, (a * i - c * g) * k, -(a * f - c * d) * k},
        {C * k, -(a * h - b * g) * k, (a * e - b * d) * k},
    };
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) inv.m[row][col] = r[row][col];
        // Undoing q = R * p + t gives p = R⁻¹ * q - R⁻¹ * t, so the new translation is the old
        // one, negated and put through the inverted 3x3 part.
        inv.m[row][3] = -(r[row][0] * m[0][3] + r[row][1] * m[1][3] + r[row][2] * m[2][3]);
    }
    return inv;
}

}  // namespace engine
