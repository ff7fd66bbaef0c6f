#pragma once
// Interfaces for components that draw themselves (the skeleton runtime's scene and canvas variants).
// A component implements one of them beside Component; the draw list builder finds it on active objects.

#include "engine/math.h"

namespace engine {

class Painter;

// Drawn in the world pass through the main camera, sorted with the sprite renderers.
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    // Order among the world drawables of the same sorting group, like a sprite renderer's.
    virtual int DrawOrder() const = 0;
    // Adds triangles in the object's local space (world units, y up).
    virtual void DrawWorld(Painter& painter) const = 0;
};

// Drawn in the UI pass in tree order, under its canvas's groups and masks.
class UiDrawable {
public:
    virtual ~UiDrawable() = default;
    // Adds triangles in the object's local canvas units (y up); `rect` is its rectangle there.
    virtual void DrawUi(Painter& painter, const Rect& rect) const = 0;
};

}  // namespace engine
