#pragma once
// A tappable control: runs its authored onClick callback when tapped while interactable.

#include "engine/component.h"
#include "engine/inspector_callback.h"
#include "engine/registry.h"

namespace engine {

class Button final : public Component {
public:
    bool interactable = true;
    InspectorCallback onClick;

    // A tap on the button: runs onClick when interactable.
    void Press();

    static void Reflect(TypeBuilder<Button>& t);
};

}  // namespace engine
