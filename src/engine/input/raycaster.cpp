/*
 * Walks the frame's nodes from last to first, so where nodes overlap the later one wins, and
 * returns the first that blocks raycasts, takes taps and holds the point.
 */
#include "engine/input/raycaster.h"

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_frame.h"

namespace engine {
namespace {

bool TakesTaps(const GameObject& object) {
    bool takes = false;
    object.ForEachComponent<Image>([&](const Image& image) { takes = takes || image.raycastTarget; });
    return takes;
}

bool Holds(const UiNode& node, const UiFrame& frame, Vec2 screen) {
    if (node.clip >= 0 && !frame.clips[node.clip].Contains(screen)) return false;
    // Taking the point back through the placement tests a turned or scaled rectangle in its own
    // axes; a placement with no inverse holds nothing.
    const auto fromScreen = node.placement.toScreen.Inverse();
    return fromScreen && node.placement.rect.Contains(fromScreen->Apply(screen));
}

}  // namespace

GameObject* RaycastUi(const UiFrame& frame, Vec2 screen) {
    for (auto it = frame.nodes.rbegin(); it != frame.nodes.rend(); ++it)
        if (it->blocksRaycasts && TakesTaps(*it->object) && Holds(*it, frame, screen)) return it->object;
    return nullptr;
}

}  // namespace engine
