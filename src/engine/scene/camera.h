#pragma once
// Orthographic camera of the world: what part of the scene the screen shows.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {

class Camera final : public Component {
public:
    float orthographicSize = 5;          // half the visible height in world units
    Color backgroundColor{0, 0, 0, 1};
    int depth = 0;                       // cameras draw in increasing depth

    // View width over view height: the screen's aspect.
    float aspect() const;
    // The enabled camera with the lowest depth, or null.
    static Camera* main();
    // Screen pixel (origin top-left) to world point on the z = 0 plane.
    Vec3 ScreenToWorldPoint(Vec2 pixel) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;

    static void Reflect(TypeBuilder<Camera>& t);
};

}  // namespace engine
