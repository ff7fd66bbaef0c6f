/*
 * Finds the camera that stands for the current world and registers the editable camera fields; no
 * result is cached, so each main() call searches the world again.
 */
#include "engine/scene/camera.h"

#include "engine/codecs.h"
#include "engine/screen.h"
#include "engine/world.h"

namespace engine {

float Camera::aspect() const { return Screen::Aspect(); }

Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    Camera* best = nullptr;
    // The strict comparison keeps the first camera found when depths tie.
    for (Camera* c : world->FindAll<Camera>())
        if (c->isActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
    return best;
}

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize, FieldRange{0.01, 10000})
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth);
}

}  // namespace engine
