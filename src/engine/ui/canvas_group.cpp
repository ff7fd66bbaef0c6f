#include "engine/ui/canvas_group.h"

#include "engine/codecs.h"

namespace engine {

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) alpha *= g->alpha;
    return alpha;
}

bool CanvasGroup::AllowsInput(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (!g->interactable || !g->blocksRaycasts) return false;
    return true;
}

bool CanvasGroup::Interactable(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (!g->interactable) return false;
    return true;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (!g->blocksRaycasts) return false;
    return true;
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha).Field("interactable", &CanvasGroup::interactable).Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace engine
