#pragma once
// Raises its callback once each time it is enabled, when PlayOnAwake is set: starts a level's
// looping scenery as soon as the level appears.

#include "engine/component.h"
#include "engine/inspector_callback.h"
#include "engine/registry_fwd.h"

namespace Torvane::Dralen {

class ActionLoopController final : public engine::Component {
public:
    bool PlayOnAwake = false;
    engine::InspectorCallback CallBackEvent;

    static void Reflect(engine::TypeBuilder<ActionLoopController>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Raises the callback unless it has already run in this enabled period.
    void InvokeCallBack();

    bool isrun = false;
};

}  // namespace Torvane::Dralen
