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
    for (Camera* c : world->FindAll<Camera>())
        if (c->isActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
    return best;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 pixel) const {
    const float unitsPerPixel = 2 * orthographicSize / static_cast<float>(Screen::height);
    const Vec3 center = transform().position();
    return {center.x + (pixel.x - Screen::width * 0.5f) * unitsPerPixel,
            center.y - (pixel.y - Screen::height * 0.5f) * unitsPerPixel, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const float pixelsPerUnit = static_cast<float>(Screen::height) / (2 * orthographicSize);
    const Vec3 center = transform().position();
    return {Screen::width * 0.5f + (world.x - center.x) * pixelsPerUnit,
            Screen::height * 0.5f - (world.y - center.y) * pixelsPerUnit};
}

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize, FieldRange{0.01, 10000}).Field("backgroundColor", &Camera::backgroundColor).Field("depth", &Camera::depth);
}

}  // namespace engine
