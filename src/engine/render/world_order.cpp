/*
 * Walks the active object tree depth first, multiplying transforms on the way down, and records
 * each world drawable with a sort key, then sorts the lot. One counter numbers objects and
 * drawables as they are met, which gives the keys their tree order. The same walk picks the
 * camera, and it does not enter a subtree whose root is inactive or has a Canvas.
 */
#include "engine/render/world_order.h"

#include <algorithm>

#include "engine/render/drawable.h"
#include "engine/scene/camera.h"
#include "engine/scene/sorting_group.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace engine {
namespace {

// The local matrix, without trigonometry for the usual unrotated object.
Affine Local(const Transform& t) {
    const Vec3 e = t.localEulerAngles();
    if (e.x != 0 || e.y != 0 || e.z != 0) return Affine::Compose(t.localPosition(), e, t.localScale());
    const Vec3 p = t.localPosition(), s = t.localScale();
    Affine m;
    m.m[0][0] = s.x;
    m.m[1][1] = s.y;
    m.m[2][2] = s.z;
    m.m[0][3] = p.x;
    m.m[1][3] = p.y;
    m.m[2][3] = p.z;
    return m;
}

struct Group {
    int order;
    int position;
};

class Collector {
public:
    explicit Collector(WorldScene& out) : out_(out) {}

    void Walk(GameObject& object, const Affine& parentToWorld, const Group* group) {
        const Transform& t = object.transform();
        const Affine toWorld = parentToWorld * Local(t);
        const int here = next_++;
        // Lives in this call's stack frame; children get a pointer to it, valid because they are
        // walked before the call returns. A nested group replaces the outer one, whose order then
        // plays no part in the keys below.
        Group own;
        if (const auto* g = object.GetComponent<SortingGroup>()) {
            own = {g->sortingOrder, here};
            group = &own;
        }
        for (const auto& c : object.components()) {
            int order;
            if (const auto* sprite = GameObject::As<const SpriteRenderer>(c.get()))
                order = sprite->sortingOrder;
            else if (const WorldDrawable* drawable = c->worldDrawable())
                order = drawable->DrawOrder();
            else if (auto* camera = GameObject::As<Camera>(c.get())) {
                // The strict comparison lets the first camera in tree order win when depths are
                // equal.
                if (!out_.camera || camera->depth < out_.camera->depth) out_.camera = camera;
                continue;
            } else
                continue;
            const int position = next_++;
            // A group of order 5 at position 3 holding sprites of order 2 at 4 and order 1 at 6
            // gives {5,3,2,4} and {5,3,1,6}, so the second draws first. A lone sprite of order 5
            // at 8 gets {5,8,0,8} and draws after both.
            const WorldSortKey key =
                group ? WorldSortKey{group->order, group->position, order, position} : WorldSortKey{order, position, 0, position};
            out_.items.push_back({key, c.get(), toWorld});
        }
        for (Transform* child : t.children())
            if (child->gameObject().activeSelf() && !child->gameObject().GetComponent<Canvas>()) Walk(child->gameObject(), toWorld, group);
    }

private:
    WorldScene& out_;
    int next_ = 0;
};

}  // namespace

void CollectWorld(World& world, WorldScene& out) {
    out.camera = nullptr;
    out.items.clear();
    Collector collector(out);
    for (Transform* root : world.roots())
        if (root->gameObject().activeSelf() && !root->gameObject().GetComponent<Canvas>())
            collector.Walk(root->gameObject(), Affine{}, nullptr);
    // Positions are unique, so no two keys are equal and the unstable sort still gives one fixed
    // order.
    std::sort(out.items.begin(), out.items.end(), [](const WorldItem& a, const WorldItem& b) { return a.key < b.key; });
}

}  // namespace engine
