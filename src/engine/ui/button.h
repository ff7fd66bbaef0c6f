#pragma once
// A tappable control: runs its authored onClick callback when tapped while interactable, and looks
// dimmed while it is not.

#include "engine/component.h"
#include "engine/inspector_callback.h"
#include "engine/math.h"
#include "engine/registry_fwd.h"

namespace engine {

class Button final : public Component {
public:
    bool interactable = true;
    InspectorCallback onClick;
    Color disabledTint{0.55f, 0.55f, 0.55f, 0.7f};  // multiplies the colours of the button and its children while not interactable

    // A tap on the button: runs onClick when interactable.
    void Press();

    static void Reflect(TypeBuilder<Button>& t);
};

}  // namespace engine
