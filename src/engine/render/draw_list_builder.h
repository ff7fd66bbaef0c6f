#pragma once
// Turns the world into this frame's draw list: first the world through the main camera (orthographic,
// centred on the camera, Screen height / (2 × orthographicSize) pixels per unit), then the canvases.

#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/world_order.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class GameObject;
class World;

class DrawListBuilder {
public:
    // Lays out the UI and rebuilds the list from the world as it is now.
    const DrawList& Build(World& world);
    const DrawList& list() const { return list_; }

private:
    void DrawWorld();
    void DrawUi();

    DrawList list_;
    WorldScene world_;
    UiFrame ui_;
    std::vector<Vertex> scratch_;
};

// For each object, the screen-pixel bounds of what the world pass draws for it and everything under
// it; none where it draws nothing now (inactive, transparent, no camera).
std::vector<std::optional<Rect>> WorldScreenBounds(World& world, std::span<const GameObject* const> objects);

}  // namespace engine
