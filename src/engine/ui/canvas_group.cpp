/*
 * Combines the canvas groups on an object and its parents by climbing from its transform until
 * there is no parent. Alphas multiply, while an input flag must hold in every group; with no group
 * at all the answers are 1 and true.
 */
#include "engine/ui/canvas_group.h"

#include "engine/codecs.h"

namespace engine {

namespace {

// Whether every canvas group on the object and its parents passes `test`.
template <class Test>
bool EveryGroup(const GameObject& object, Test test) {
    bool all = true;
    for (const Transform* t = &object.transform(); t && all; t = t->parent())
        t->gameObject().ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) { all = all && test(g); });
    return all;
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    // A group at 0.5 under a parent group at 0.5 gives 0.25.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        t->gameObject().ForEachComponent<CanvasGroup>([&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::Interactable(const GameObject& object) {
    return EveryGroup(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    return EveryGroup(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace engine
