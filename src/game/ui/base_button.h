#pragma once
// The bounce-and-click behaviour of a button: a short grow-and-back, then its action.

#include "engine/component.h"
#include "engine/inspector_callback.h"
#include "engine/registry_fwd.h"

namespace Torvane::Dralen {

class BaseButton final : public engine::Component {
public:
    engine::InspectorCallback completedAnimCallback;  // the button's action, run when the bounce ends
    float percentScale = 110;                         // size at the bounce's peak, in % of the resting size
    bool isAnimRun = false;                           // a bounce is running
    bool isbtnSound = false;                          // true: no click sound

    // The tap handler: clicks during a bounce are dropped.
    void ButtonClick();

    static void Reflect(engine::TypeBuilder<BaseButton>& t);
};

}  // namespace Torvane::Dralen
