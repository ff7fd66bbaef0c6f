#pragma once
// Lets a drawable add triangles and labels in its own local space; the painter maps them to screen
// pixels, multiplies in the alpha and tint the drawable inherits and clips them like the drawable's UI.

#include <span>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/affine2d.h"

namespace engine {

class Painter {
public:
    Painter(DrawList& list, const Affine2D& toScreen, float alpha, int clip, Color tint = {})
        : list_(list), toScreen_(toScreen), alpha_(alpha), clip_(clip), tint_(tint) {}

    // Triangles in local units (a multiple of 3 vertices), textured from an image file (empty: flat colour).
    void Triangles(const std::string& imageFile, std::span<const Vertex> local);
    // A local rectangle (y up) showing the part `uv` of an image (0..1, v down), tinted.
    void Quad(const std::string& imageFile, const Rect& rect, const Rect& uv, Color color);
    // A label in a local rectangle; its font size is in local units.
    void Label(const std::string& text, const Rect& rect, float fontSize, Text::Align alignment, Color color, bool bold);

private:
    DrawList& list_;
    Affine2D toScreen_;
    float alpha_;
    int clip_;
    Color tint_;  // multiplies every colour drawn (a disabled button's dimming)
    std::vector<Vertex> mapped_;
};

}  // namespace engine
