/*
 * Adds a canvas, its scaler and a root rectangle whose anchors span the parent with no size
 * offset, so the overlay fills the screen at any size.
 */
#include "app/overlay.h"

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace app {

void MakeOverlayCanvas(engine::GameObject& object, int sortingOrder) {
    object.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    object.AddComponent<engine::CanvasScaler>();
    auto* root = object.AddComponent<engine::RectTransform>();
    root->anchorMin = {0, 0};
    root->anchorMax = {1, 1};
    root->sizeDelta = {0, 0};
}

}  // namespace app
