#include "engine/render/image_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/image.h"

namespace engine {
namespace {

// Maps the square [-1, 1]² onto the rectangle and the whole image, so fills can be cut in one shape.
struct SquareMap {
    Rect rect;
    Color color;
    Vertex operator()(Vec2 q) const {
        return {
            {rect.x + (q.x + 1) * 0.5f * rect.width, rect.y + (q.y + 1) * 0.5f * rect.height}, {(q.x + 1) * 0.5f, (1 - q.y) * 0.5f}, color};
    }
};

void AppendQuad(const SquareMap& map, Vec2 lo, Vec2 hi, std::vector<Vertex>& out) {
    const Vertex bl = map(lo), br = map({hi.x, lo.y}), tl = map({lo.x, hi.y}), tr = map(hi);
    out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

// Where a ray from the centre at `degrees` clockwise from straight up leaves the square.
Vec2 SquareEdge(float degrees, bool clockwise) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float s = std::sin(r), c = std::cos(r);
    const float k = 1 / std::max(std::abs(s), std::abs(c));
    return {(clockwise ? s : -s) * k, c * k};
}

// A fan from the centre over the part of the square swept from straight up through `fill` of a turn.
void AppendRadial(const SquareMap& map, float fill, bool clockwise, std::vector<Vertex>& out) {
    const float end = fill * 360.0f;
    Vec2 points[6];
    int n = 0;
    points[n++] = {0, 1};
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        if (corner < end) points[n++] = SquareEdge(corner, clockwise);
    points[n++] = SquareEdge(end, clockwise);
    const Vertex centre = map({0, 0});
    for (int i = 0; i + 1 < n; ++i) out.insert(out.end(), {centre, map(points[i]), map(points[i + 1])});
}

// The rectangle shrunk to the sprite's proportions, centred, when the image keeps its aspect.
Rect Fitted(const Image& image, const Rect& rect) {
    if (!image.preserveAspect || !image.sprite || image.sprite->width <= 0 || image.sprite->height <= 0 || rect.height <= 0) return rect;
    const float spriteAspect = image.sprite->width / image.sprite->height;
    if (rect.width / rect.height > spriteAspect) {
        const float w = rect.height * spriteAspect;
        return {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
    }
    const float h = rect.width / spriteAspect;
    return {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
}

}  // namespace

void AppendImageTriangles(const Image& image, const Rect& rect, std::vector<Vertex>& out) {
    const SquareMap map{Fitted(image, rect), image.color};
    if (image.type == Image::Type::Simple) return AppendQuad(map, {-1, -1}, {1, 1}, out);
    const float fill = Clamp01(image.fillAmount);
    if (fill <= 0) return;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal: return AppendQuad(map, {-1, -1}, {2 * fill - 1, 1}, out);
        case Image::FillMethod::Vertical: return AppendQuad(map, {-1, -1}, {1, 2 * fill - 1}, out);
        case Image::FillMethod::Radial360: return AppendRadial(map, fill, image.fillClockwise, out);
    }
}

}  // namespace engine
