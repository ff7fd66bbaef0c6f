#include "engine/template_context.h"

#include "engine/game_object.h"

namespace engine {

int CompileContext::ResolveNode(std::string_view reference) const {
    if (reference.empty() || reference.front() != '@') Fail("expected a reference starting with '@'");
    const std::string_view path = reference.substr(1);
    int found = -1;
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].path == path) {
            if (found >= 0) Fail("reference '" + std::string(reference) + "' is ambiguous: two objects have that path");
            found = static_cast<int>(i);
        }
    if (found < 0) Fail("reference '" + std::string(reference) + "' names no object of this template");
    return found;
}

Component* InstantiateContext::component(int node, const TypeInfo& type) const {
    return objects_.at(node)->GetComponent(type);
}

}  // namespace engine
