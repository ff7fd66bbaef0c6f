#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Pixels the whole image spans on screen, from the triangle whose image corners are furthest apart:
// the screen-per-uv map of that triangle, applied to the image's unit width and height.
Vec2 ImageSpan(std::span<const Vertex> screen) {
    Vec2 best{};
    float bestArea = 0;
    for (size_t i = 0; i + 2 < screen.size(); i += 3) {
        const Vec2 du1 = screen[i + 1].uv - screen[i].uv, du2 = screen[i + 2].uv - screen[i].uv;
        const float det = du1.x * du2.y - du1.y * du2.x;
        if (std::abs(det) <= bestArea) continue;
        const Vec2 dp1 = screen[i + 1].position - screen[i].position, dp2 = screen[i + 2].position - screen[i].position;
        // J = [dp1 dp2] * inverse([du1 du2]); its columns are the screen vectors of a unit step in u and in v.
        const Vec2 ju{(dp1.x * du2.y - dp2.x * du1.y) / det, (dp1.y * du2.y - dp2.y * du1.y) / det};
        const Vec2 jv{(dp2.x * du1.x - dp1.x * du2.x) / det, (dp2.y * du1.x - dp1.y * du2.x) / det};
        best = {std::hypot(ju.x, ju.y), std::hypot(jv.x, jv.y)};
        bestArea = std::abs(det);
    }
    return best;
}

}  // namespace

void Painter::Triangles(const std::string& imageFile, std::span<const Vertex> local) {
    if (toScreen_.Determinant() == 0 || alpha_ <= 0) return;
    mapped_.clear();
    for (const Vertex& v : local) {
        Color c = v.color.Tinted(tint_);
        c.a *= alpha_;
        mapped_.push_back({toScreen_.Apply(v.position), v.uv, c});
    }
    const bool textured = !imageFile.empty();
    list_.AddTriangles(textured ? list_.ImageIndex(imageFile) : -1, textured ? ImageSpan(mapped_) : Vec2{}, clip_, mapped_);
}

void Painter::Quad(const std::string& imageFile, const Rect& r, const Rect& uv, Color color) {
    const float x1 = r.x + r.width, y1 = r.y + r.height;
    const float u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    // Local y points up and image v points down: the rectangle's top edge shows the image's top row.
    const Vertex tl{{r.x, y1}, {uv.x, uv.y}, color}, tr{{x1, y1}, {u1, uv.y}, color};
    const Vertex bl{{r.x, r.y}, {uv.x, v1}, color}, br{{x1, r.y}, {u1, v1}, color};
    const Vertex quad[6] = {tl, tr, br, tl, br, bl};
    Triangles(imageFile, quad);
}

void Painter::Label(const std::string& text, const Rect& rect, float fontSize, Text::Align alignment, Color color, bool bold) {
    if (text.empty() || alpha_ <= 0 || color.a <= 0) return;
    const Rect screen = toScreen_.MapBounds(rect);
    const float pixelSize = fontSize * toScreen_.ScaleY();
    if (pixelSize < 1 || screen.width <= 0) return;
    color = color.Tinted(tint_);
    color.a *= alpha_;
    list_.AddLabel({text, screen, pixelSize, alignment, color, bold}, clip_);
}

}  // namespace engine
