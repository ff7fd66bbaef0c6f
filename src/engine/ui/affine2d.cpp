/*
 * Builds 2D maps from position, rotation and scale, inverts them and measures what they do to
 * rectangles and lengths. Rotation is left to the 3D Affine, of which only the x, y part is kept.
 */
#include "engine/ui/affine2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

Affine2D Affine2D::Compose(Vec2 position, Vec3 euler, Vec3 scale) {
    // Without rotation the matrix is just the scale on its diagonal, so the 3D composition can be
    // skipped.
    if (euler.x == 0 && euler.y == 0 && euler.z == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    Affine2D m = FromXY(Affine::Compose({}, euler, scale));
    m.tx = position.x;
    m.ty = position.y;
    return m;
}

std::optional<Affine2D> Affine2D::Inverse() const {
    const float det = Determinant();
    // Relative to the map's own scale, so tiny but valid UI scales still invert.
    const float size = std::abs(a) + std::abs(b) + std::abs(c) + std::abs(d);
    // A uniform scale of 0.001 has determinant 1e-6 against a limit of about 4e-12, so it inverts.
    if (size == 0 || std::abs(det) <= 1e-6f * size * size) return std::nullopt;
    const float k = 1 / det;
    Affine2D inv{d * k, -b * k, -c * k, a * k, 0, 0};
    // The offset must be undone after the inverse scale: for scale 2 and tx 10, inv.a is 0.5 and
    // inv.tx is -5.
    inv.tx = -(inv.a * tx + inv.c * ty);
    inv.ty = -(inv.b * tx + inv.d * ty);
    return inv;
}

Rect Affine2D::MapBounds(const Rect& r) const {
    const Vec2 p[4] = {Apply({r.x, r.y}), Apply({r.x + r.width, r.y}), Apply({r.x, r.y + r.height}),
                       Apply({r.x + r.width, r.y + r.height})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

float Affine2D::ScaleY() const { return std::hypot(c, d); }

}  // namespace engine
