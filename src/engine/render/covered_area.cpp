/*
 * Measures the part of a triangle inside a rectangle: each side cuts the polygon the previous cut
 * left, and the area of the remainder is summed from its corners.
 */
#include "engine/render/covered_area.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// A triangle clipped by four edges has at most seven corners.
struct Polygon {
    std::array<Vec2, 8> points;
    int count = 0;
};

// Keeps the part of `in` where inside(p) holds; `cross` gives the point where an edge crosses the line.
template <class Inside, class Cross>
Polygon ClipBy(const Polygon& in, Inside inside, Cross cross) {
    Polygon out;
    // Corners stay in outline order, which the area sum needs. An empty polygon never reaches the
    // modulo by zero.
    for (int i = 0; i < in.count; ++i) {
        const Vec2 p = in.points[i], q = in.points[(i + 1) % in.count];
        const bool pIn = inside(p), qIn = inside(q);
        if (pIn) out.points[out.count++] = p;
        if (pIn != qIn) out.points[out.count++] = cross(p, q);
    }
    return out;
}

// ClipBy calls this only for ends on opposite sides of the line, so q.x - p.x is not zero.
Vec2 AtX(Vec2 p, Vec2 q, float x) { return {x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; }
Vec2 AtY(Vec2 p, Vec2 q, float y) { return {p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; }

}  // namespace

float CoveredArea(Vec2 a, Vec2 b, Vec2 c, const Rect& bounds) {
    const float x0 = bounds.x, y0 = bounds.y, x1 = bounds.x + bounds.width, y1 = bounds.y + bounds.height;
    Polygon poly;
    poly.points[0] = a, poly.points[1] = b, poly.points[2] = c;
    poly.count = 3;
    poly = ClipBy(
        poly, [&](Vec2 p) { return p.x >= x0; }, [&](Vec2 p, Vec2 q) { return AtX(p, q, x0); });
    poly = ClipBy(
        poly, [&](Vec2 p) { return p.x <= x1; }, [&](Vec2 p, Vec2 q) { return AtX(p, q, x1); });
    poly = ClipBy(
        poly, [&](Vec2 p) { return p.y >= y0; }, [&](Vec2 p, Vec2 q) { return AtY(p, q, y0); });
    poly = ClipBy(
        poly, [&](Vec2 p) { return p.y <= y1; }, [&](Vec2 p, Vec2 q) { return AtY(p, q, y1); });
    // Corners (0,0), (4,0), (0,4) in a 2 by 2 rectangle at the origin give twice = 8, area 4. The
    // sign follows the winding, so it is dropped.
    float twice = 0;
    for (int i = 0; i < poly.count; ++i) {
        const Vec2 p = poly.points[i], q = poly.points[(i + 1) % poly.count];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::abs(twice) * 0.5f;
}

}  // namespace engine
