/*
 * Runs onClick on a press only while interactable is set, and registers the button's fields and
 * Press by name.
 */
#include "engine/ui/button.h"

#include "engine/codecs.h"

namespace engine {

void Button::Press() {
    if (interactable) onClick.Invoke();
}

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Field("disabledTint", &Button::disabledTint)
        .Method("Press", &Button::Press);
}

}  // namespace engine
