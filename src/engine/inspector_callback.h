#pragma once
// An authored callback: an ordered list of persistent calls (target object, component type, method,
// optional argument), resolved when its template is instantiated.

#include <vector>

#include "engine/call_argument.h"
#include "engine/object.h"
#include "engine/registry_fwd.h"

namespace engine {

class GameObject;

struct PersistentCall {
    Ref<GameObject> target;
    const TypeInfo* componentType = nullptr;
    const MethodInfo* method = nullptr;
    Argument argument;
};

class InspectorCallback {
public:
    // Calls each call whose target and component still exist, in order; missing ones are skipped.
    void Invoke() const;
    void AddCall(PersistentCall call) { calls_.push_back(std::move(call)); }
    bool empty() const { return calls_.empty(); }
    const std::vector<PersistentCall>& calls() const { return calls_; }

private:
    std::vector<PersistentCall> calls_;
};

template <>
struct Codec<InspectorCallback> {
    static const FieldCodec& Get();
};

}  // namespace engine
