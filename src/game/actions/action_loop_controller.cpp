#include "game/actions/action_loop_controller.h"

#include "engine/codecs.h"

namespace Torvane::Dralen {

void ActionLoopController::OnEnable() {
    // Delayed, so it runs after the enabling (and the rest of the level's creation), not within it.
    if (PlayOnAwake) Invoke("InvokeCallBack", 0, [this] { InvokeCallBack(); });
}

void ActionLoopController::OnDisable() { isrun = false; }

void ActionLoopController::InvokeCallBack() {
    if (CallBackEvent.empty() || isrun) return;
    CallBackEvent.Invoke();
    isrun = true;
}

void ActionLoopController::Reflect(engine::TypeBuilder<ActionLoopController>& t) {
    t.Field("PlayOnAwake", &ActionLoopController::PlayOnAwake).Field("CallBackEvent", &ActionLoopController::CallBackEvent);
}

}  // namespace Torvane::Dralen
