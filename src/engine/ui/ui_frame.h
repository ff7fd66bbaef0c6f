#pragma once
// The UI as it is drawn and hit-tested this frame: every active object under a canvas, back to front.
// Root canvases draw in increasing sorting order; a nested canvas with overrideSorting draws with its own.

#include <vector>

#include "engine/math.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

class World;

struct UiNode {
    GameObject* object;
    UiPlacement placement;
    float alpha;          // product of the canvas groups' alphas on the object and above it
    bool blocksRaycasts;  // no canvas group on the object or above it lets taps through
    int clip;             // index in UiFrame::clips (screen pixels), -1 when unclipped
    int canvas;           // index of the canvas it draws with, in UiFrame::canvasOrders
    Color tint;           // product of the disabled tints of the buttons on the object and above it
};

struct UiFrame {
    std::vector<UiNode> nodes;
    std::vector<Rect> clips;
    std::vector<int> canvasOrders;  // sorting order of each drawing canvas
};

// Lays out every canvas for the current screen (root canvas transforms, fitting and layout groups)
// and lists its active objects back to front.
void CollectUi(World& world, UiFrame& out);

}  // namespace engine
