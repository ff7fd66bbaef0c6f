/*
 * Resolves references between a template's objects, by path while compiling and by node index
 * while instantiating, and words the place of an error.
 */
#include "engine/template_context.h"

#include "engine/game_object.h"

namespace engine {

int CompileContext::ResolveNode(std::string_view reference) const {
    if (reference.empty() || reference.front() != '@') Fail("expected a reference starting with '@'");
    // The path index is filled on first use and continues where it stopped. A repeated path is
    // only marked, so duplicates fail only when referred to.
    for (; indexed_ < nodes_.size(); ++indexed_) {
        const auto [entry, fresh] = byPath_.try_emplace(nodes_[indexed_].path, static_cast<int>(indexed_));
        if (!fresh) entry->second = kAmbiguous;
    }
    // What follows the '@' is the path, so "@" alone means the root.
    const auto found = byPath_.find(reference.substr(1));
    if (found == byPath_.end()) Fail("reference '" + std::string(reference) + "' names no object of this template");
    if (found->second == kAmbiguous) Fail("reference '" + std::string(reference) + "' is ambiguous: two objects have that path");
    return found->second;
}

std::string CompileContext::Place() const {
    if (object_ <= 0 || object_ >= static_cast<int>(nodes_.size())) return JsonPath();
    return nodes_[object_].path + " (" + path_.substr(1, objectEnd_ - 1) + ")" + path_.substr(objectEnd_);
}

Component* InstantiateContext::component(int node, const TypeInfo& type) const { return objects_.at(node)->GetComponent(type); }

}  // namespace engine
