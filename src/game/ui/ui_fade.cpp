/*
 * Gives popups one checked way to a panel's canvas group or canvas. RequireCanvasGroup looks the
 * group up and logs what is missing, and the opacity helpers go through it, so an unassigned panel
 * costs a log entry and its fade, not a null access.
 */
#include "game/ui/ui_fade.h"

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

engine::CanvasGroup* RequireCanvasGroup(engine::GameObject* object) {
    if (!object) {
        engine::Log::Error("A popup panel is not assigned; its fade is skipped");
        return nullptr;
    }
    auto* group = object->GetComponent<engine::CanvasGroup>();
    if (!group) engine::Log::ErrorF("'{}' has no CanvasGroup; its fade is skipped", object->Path());
    return group;
}

void SetGroupAlpha(engine::GameObject* object, float alpha) {
    if (auto* group = RequireCanvasGroup(object)) group->alpha = alpha;
}

tween::Tween FadeGroup(engine::GameObject* object, float to, float duration, std::function<void()> onComplete) {
    auto* group = RequireCanvasGroup(object);
    if (!group) {
        // The callback runs before the handle is returned, so a caller that stores the handle does
        // so after its end steps. Callers chain SetDelay and SetUnscaled without a check, so an
        // empty handle must accept them.
        if (onComplete) onComplete();
        return {};
    }
    tween::Tween fade = tween::Fade(*group, to, duration);
    if (onComplete) fade.OnComplete(std::move(onComplete));
    return fade;
}

void SetCanvasOrder(engine::GameObject* object, int sortingOrder) {
    auto* canvas = object ? object->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) {
        engine::Log::ErrorF("'{}' has no Canvas; its draw order stays", object ? object->Path() : std::string("(none)"));
        return;
    }
    canvas->sortingOrder = sortingOrder;
}

}  // namespace Torvane::Dralen
