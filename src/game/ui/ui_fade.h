#pragma once
// Canvas-group opacity of popup panels: set at once or faded, with a clear error when the group is missing.

#include <functional>

#include "tween/handle.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Torvane::Dralen {

// The object's canvas group; null, and an error naming the object, when it has none.
engine::CanvasGroup* RequireCanvasGroup(engine::GameObject* object);
// Sets the group's opacity at once.
void SetGroupAlpha(engine::GameObject* object, float alpha);
// Fades the group's opacity to `to`. Without a group `onComplete` runs at once, so nothing waits forever.
tween::Tween FadeGroup(engine::GameObject* object, float to, float duration, std::function<void()> onComplete = {});
// Sets the draw order of the object's canvas; an error naming the object when it has none.
void SetCanvasOrder(engine::GameObject* object, int sortingOrder);

}  // namespace Torvane::Dralen
