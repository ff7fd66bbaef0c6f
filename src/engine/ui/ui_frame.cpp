/*
 * Flattens the active UI tree into one list in drawing order, laying it out on the way down.
 * CollectUi finds the root canvases, and the collector walks each one depth first, handing
 * placement, alpha, tint, clip and canvas from parent to child. Nodes refer to clips and canvases
 * by index, so the three lists of a frame belong together. A final sort groups the nodes by
 * canvas.
 */
#include "engine/ui/ui_frame.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/world.h"

namespace engine {
namespace {

class Collector {
public:
    explicit Collector(UiFrame& out) : out_(out) {}

    void Root(Canvas& canvas) {
        DriveRootCanvasTransform(canvas);
        GameObject& o = canvas.gameObject();
        Walk(o, UiNode{&o, RootCanvasPlacement(canvas), CanvasGroup::EffectiveAlpha(o), CanvasGroup::BlocksRaycasts(o), -1,
                       NewCanvas(canvas), Color{}});
    }

private:
    // The index returned also records the order of discovery, which the final sort uses to break
    // ties.
    int NewCanvas(const Canvas& canvas) {
        out_.canvasOrders.push_back(canvas.sortingOrder);
        return static_cast<int>(out_.canvasOrders.size()) - 1;
    }

    void Walk(GameObject& object, const UiNode& node) {
        out_.nodes.push_back(node);
        // Has to run before the loop: it moves the children, and PlaceChild then reads where they
        // ended up.
        if (const LayoutGroup* g = ActiveLayoutGroup(object)) g->Arrange(node.placement.rect);
        for (Transform* t : object.transform().children()) {
            GameObject& child = t->gameObject();
            if (!child.activeSelf()) continue;
            UiNode c{&child, PlaceChild(node.placement, child), node.alpha, node.blocksRaycasts, node.clip, node.canvas, node.tint};
            // The tint is inherited through the node, so a disabled button also dims everything
            // below it.
            if (const auto* button = child.GetComponent<Button>(); button && !button->interactable)
                c.tint = c.tint.Tinted(button->disabledTint);
            child.ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) {
                c.alpha *= g.alpha;
                c.blocksRaycasts = c.blocksRaycasts && g.blocksRaycasts;
            });
            if (const auto* canvas = child.GetComponent<Canvas>(); canvas && canvas->overrideSorting) c.canvas = NewCanvas(*canvas);
            // The mask's own node gets the new clip as well as its descendants. The clip is the
            // screen bounds of the rectangle, so a rotated mask clips to its bounding box.
            if (child.GetComponent<RectMask2D>()) c.clip = Clip(node.clip, c.placement.toScreen.MapBounds(c.placement.rect));
            Walk(child, c);
        }
    }

    // Intersects with the outer clip, so a nested mask can only narrow it: {0, 0, 100, 100} with
    // {80, 50, 50, 100} gives {80, 50, 20, 50}. Rectangles that do not meet give a clip with a
    // zero side, not -1, which would mean unclipped.
    int Clip(int outer, Rect r) {
        if (outer >= 0) {
            const Rect o = out_.clips[outer];
            const float x0 = std::max(o.x, r.x), y0 = std::max(o.y, r.y);
            const float x1 = std::min(o.x + o.width, r.x + r.width), y1 = std::min(o.y + o.height, r.y + r.height);
            r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        out_.clips.push_back(r);
        return static_cast<int>(out_.clips.size()) - 1;
    }

    UiFrame& out_;
};

// Root canvases are the outermost canvases of the active tree, found in tree order.
void FindRootCanvases(Transform& t, Collector& collector) {
    // The search stops at a canvas; canvases nested below it are met by Walk instead.
    for (Transform* child : t.children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (auto* canvas = child->gameObject().GetComponent<Canvas>())
            collector.Root(*canvas);
        else
            FindRootCanvases(*child, collector);
    }
}

}  // namespace

void CollectUi(World& world, UiFrame& out) {
    out.nodes.clear();
    out.clips.clear();
    out.canvasOrders.clear();
    Collector collector(out);
    for (Transform* root : world.roots()) {
        if (!root->gameObject().activeSelf()) continue;
        if (auto* canvas = root->gameObject().GetComponent<Canvas>())
            collector.Root(*canvas);
        else
            FindRootCanvases(*root, collector);
    }
    // Each canvas's nodes stay in tree order; canvases of equal order draw in the order they were found.
    std::stable_sort(out.nodes.begin(), out.nodes.end(), [&](const UiNode& a, const UiNode& b) {
        // Comparing the index on a tie keeps canvases from interleaving: with orders 0, 5, 0 the
        // canvases draw as 0, 2, 1.
        const int oa = out.canvasOrders[a.canvas], ob = out.canvasOrders[b.canvas];
        return oa != ob ? oa < ob : a.canvas < b.canvas;
    });
}

}  // namespace engine
