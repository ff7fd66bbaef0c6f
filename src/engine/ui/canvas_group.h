#pragma once
// Fades and blocks input for a whole UI subtree at once.

#include "engine/component.h"
#include "engine/registry_fwd.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the alphas of this object's groups and its parents' groups.
    static float EffectiveAlpha(const GameObject& object);
    // False when a group on the object or a parent makes its controls non-interactable.
    static bool Interactable(const GameObject& object);
    // False when a group on the object or a parent lets taps pass through.
    static bool BlocksRaycasts(const GameObject& object);

    static void Reflect(TypeBuilder<CanvasGroup>& t);
};

}  // namespace engine
