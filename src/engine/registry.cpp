/*
 * Keeps the reflected component types in one process-wide table, searchable by name or C++ type.
 * Add moves a TypeInfo into the name map, which owns it, and points the type map at the same
 * object. Searches for members and ancestry follow the base links upwards.
 */
#include "engine/registry.h"

#include <map>
#include <unordered_map>

#include "engine/component.h"

namespace engine {
namespace {
struct Registry {
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};
Registry& State() {
    // Built on the first call, so types can be registered during static initialization.
    static Registry registry;
    return registry;
}
}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    // The nearest type wins: a derived field hides a base field of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& visit) const {
    if (base) base->ForEachField(visit);
    for (const auto& f : fields) visit(f);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& byName = State().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::FindFor(const Component& component) { return FindFor(typeid(component)); }

const TypeInfo* TypeRegistry::FindFor(std::type_index type) {
    auto& byType = State().byType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

TypeInfo& TypeRegistry::Add(std::type_index cppType, TypeInfo info) {
    auto& s = State();
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    // The object stays at this heap address when its owner moves into the map.
    TypeInfo* raw = owned.get();
    s.byName[raw->name] = std::move(owned);
    s.byType[cppType] = raw;
    return *raw;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    // Map order, so the list is sorted by name.
    for (const auto& [name, info] : State().byName) out.push_back(info.get());
    return out;
}

}  // namespace engine
