#include "engine/inspector_callback.h"

#include "engine/game_object.h"
#include "engine/registry.h"

namespace engine {

void InspectorCallback::Invoke() const {
    // A call may change this callback (a template reload, a destroyed owner): walk a copy.
    const std::vector<PersistentCall> calls = calls_;
    for (const auto& call : calls) {
        GameObject* target = call.target.Get();
        if (!target || !call.componentType || !call.method) continue;
        if (Component* component = target->GetComponent(*call.componentType)) call.method->call(*component, call.argument);
    }
}

}  // namespace engine
