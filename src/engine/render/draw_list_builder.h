#pragma once
// Turns the world into this frame's draw list: first the world through the main camera (orthographic,
// centred on the camera, Screen height / (2 × orthographicSize) pixels per unit), then the canvases.

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/world_order.h"
#include "engine/ui/ui_frame.h"

namespace engine {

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

}  // namespace engine
