#pragma once
// The triangles of a UI image in its rectangle: the whole picture, or the filled part of it.
// Horizontal fills grow from the left, vertical ones from the bottom, radial ones from the top
// centre, clockwise unless fillClockwise is off.

#include <vector>

#include "engine/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class Image;

// Appends the image's triangles for `rect` (local units, y up), tinted with the image's colour.
void AppendImageTriangles(const Image& image, const Rect& rect, std::vector<Vertex>& out);

}  // namespace engine
