#pragma once
// Per-type reflection of components: their editor-set fields and their callable methods.
// The template loader, the validator and the state dump all read it.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/call_argument.h"
#include "engine/component_kind.h"
#include "engine/object.h"
#include "engine/registry_fwd.h"

namespace engine {

class Component;
class GameObject;
class CompileContext;
class InstantiateContext;

// How one C++ field type is read from authored JSON and written to the state dump.
class FieldCodec {
public:
    virtual ~FieldCodec() = default;
    // Checks `value` and turns it into a setter run at each instantiation; throws LoadError.
    virtual std::function<void(void* field, InstantiateContext&)> Compile(const nlohmann::json& value, CompileContext& ctx) const = 0;
    virtual nlohmann::json Dump(const void* field) const = 0;
};

// The values an authored number may take: counts and sizes that allocate or loop get one, so that a
// typo such as 2147483647 is a load error rather than gigabytes of progress cells.
struct FieldRange {
    double min, max;
};

struct FieldInfo {
    std::string name;
    const FieldCodec* codec;
    std::function<void*(void* owner)> access;  // owner: the component or record holding the field
    std::optional<FieldRange> range;           // checked before the codec, for numbers only
};

struct MethodInfo {
    std::string name;
    ArgKind arg;
    std::function<void(Component&, const Argument&)> call;
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // null for an abstract type
    const void* kind = nullptr;                          // the tag of the class `create` makes
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    // Searches this type, then its bases.
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    bool IsA(const TypeInfo& other) const;
    // Every field, base type's first.
    void ForEachField(const std::function<void(const FieldInfo&)>& visit) const;
};

// Fields of a plain record that is edited inside a component (e.g. one entry of a list).
struct RecordInfo {
    std::string name;
    std::vector<FieldInfo> fields;
};

class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    // The registered type of this component's dynamic type, or null.
    static const TypeInfo* FindFor(const Component& component);
    static const TypeInfo* FindFor(std::type_index type);
    static TypeInfo& Add(std::type_index cppType, TypeInfo info);
    static std::vector<const TypeInfo*> All();
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class B>
    TypeBuilder& Base() {
        info_.base = TypeRegistry::FindFor(typeid(B));
        return *this;
    }
    template <class F>
    TypeBuilder& Field(std::string name, F T::*member, std::optional<FieldRange> range = std::nullopt) {
        info_.fields.push_back({std::move(name), &Codec<F>::Get(),
                                [member](void* owner) -> void* { return &(static_cast<T*>(static_cast<Component*>(owner))->*member); },
                                range});
        return *this;
    }
    TypeBuilder& Method(std::string name, void (T::*fn)()) {
        return Add(std::move(name), ArgKind::None, [fn](T& t, const Argument&) { (t.*fn)(); });
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(bool)) {
        return Add(std::move(name), ArgKind::Bool, [fn](T& t, const Argument& a) { (t.*fn)(a.b); });
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(int)) {
        return Add(std::move(name), ArgKind::Int, [fn](T& t, const Argument& a) { (t.*fn)(a.i); });
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(float)) {
        return Add(std::move(name), ArgKind::Float, [fn](T& t, const Argument& a) { (t.*fn)(a.f); });
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(const std::string&)) {
        return Add(std::move(name), ArgKind::String, [fn](T& t, const Argument& a) { (t.*fn)(a.s); });
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(GameObject*)) {
        return Add(std::move(name), ArgKind::Object, [fn](T& t, const Argument& a) { (t.*fn)(a.object.Get()); });
    }

private:
    TypeBuilder& Add(std::string name, ArgKind kind, std::function<void(T&, const Argument&)> call) {
        info_.methods.push_back(
            {std::move(name), kind, [call = std::move(call)](Component& c, const Argument& a) { call(static_cast<T&>(c), a); }});
        return *this;
    }
    TypeInfo& info_;
};

// Registers component type T under `name` once; T provides `static void Reflect(TypeBuilder<T>&)`.
template <class T>
const TypeInfo& RegisterType(std::string name) {
    if (const TypeInfo* existing = TypeRegistry::FindFor(typeid(T))) return *existing;
    TypeInfo info;
    info.name = std::move(name);
    if constexpr (!std::is_abstract_v<T>) {
        info.create = [] { return std::unique_ptr<Component>(new T()); };
        info.kind = &kComponentKind<T>;
    }
    TypeInfo& added = TypeRegistry::Add(typeid(T), std::move(info));
    TypeBuilder<T> builder(added);
    T::Reflect(builder);
    return added;
}

// Fields of record type R, for records edited inside components; R provides `static void Reflect(RecordBuilder<R>&)`.
template <class R>
class RecordBuilder {
public:
    explicit RecordBuilder(RecordInfo& info) : info_(info) {}
    template <class F>
    RecordBuilder& Field(std::string name, F R::*member, std::optional<FieldRange> range = std::nullopt) {
        info_.fields.push_back(
            {std::move(name), &Codec<F>::Get(), [member](void* owner) -> void* { return &(static_cast<R*>(owner)->*member); }, range});
        return *this;
    }

private:
    RecordInfo& info_;
};

}  // namespace engine
