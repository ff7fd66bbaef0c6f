#pragma once
// A 2D affine map (x' = a·x + c·y + tx, y' = b·x + d·y + ty): UI and draw space to screen pixels.

#include <optional>

#include "engine/math.h"

namespace engine {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // The x, y part of a 3D transform, for points on its z = 0 plane.
    static Affine2D FromXY(const Affine& m) { return {m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], m.m[0][3], m.m[1][3]}; }
    // Translation * rotation (Euler degrees) * scale, like Transform's local matrix, seen in x, y.
    static Affine2D Compose(Vec2 position, Vec3 eulerDegrees, Vec3 scale);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // Null when the map squashes the plane (a scale of zero, an edge-on rotation).
    std::optional<Affine2D> Inverse() const;
    // Axis-aligned bounds of a rectangle's four mapped corners.
    Rect MapBounds(const Rect& r) const;
    // Length of the mapped unit y vector: how much the map scales the y axis.
    float ScaleY() const;
};

}  // namespace engine
