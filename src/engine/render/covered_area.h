#pragma once
// How many pixels a triangle covers inside a rectangle: the figure behind the fill counter, which
// tells how many times a frame paints the screen over.

#include "engine/math.h"

namespace engine {

// The area of triangle abc that lies inside `bounds`, in square pixels; either winding.
float CoveredArea(Vec2 a, Vec2 b, Vec2 c, const Rect& bounds);

}  // namespace engine
