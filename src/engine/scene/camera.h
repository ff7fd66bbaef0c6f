#pragma once
// Orthographic camera of the world: what part of the scene the screen shows.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/registry_fwd.h"

namespace engine {

class Camera final : public Component {
public:
    float orthographicSize = 5;  // half the visible height in world units
    Color backgroundColor{0, 0, 0, 1};
    int depth = 0;  // cameras draw in increasing depth

    // View width over view height: the screen's aspect.
    float aspect() const;
    // The enabled camera with the lowest depth, or null.
    static Camera* main();

    static void Reflect(TypeBuilder<Camera>& t);
};

}  // namespace engine
