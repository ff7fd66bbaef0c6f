#pragma once
// Which world drawables draw, and in what order: a sorting group draws as one unit at its own order,
// its members sorted by their orders inside it; ties fall back to tree order. Canvases and everything
// under them belong to the UI pass.

#include <compare>
#include <vector>

#include "engine/math.h"

namespace engine {

class Camera;
class Component;
class World;

struct WorldSortKey {
    int unitOrder;  // the nearest sorting group's order, or the drawable's own when it has none
    int unit;       // tree position of that group, or of the drawable itself
    int order;      // the drawable's order inside its group (0 without one)
    int position;   // tree position of the drawable
    friend auto operator<=>(const WorldSortKey&, const WorldSortKey&) = default;
};

struct WorldItem {
    WorldSortKey key;
    Component* drawable;  // a SpriteRenderer or a component that is a WorldDrawable
    Affine toWorld;       // its object's local-to-world transform
};

struct WorldScene {
    Camera* camera = nullptr;      // the active camera of lowest depth, or null
    std::vector<WorldItem> items;  // back to front
};

// The world drawables of active objects, sorted back to front, and the camera that shows them.
void CollectWorld(World& world, WorldScene& out);

}  // namespace engine
