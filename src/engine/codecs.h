#pragma once
// Field codecs for the value types components use: numbers, text, vectors, colours, enums,
// references to objects and components in the same template, resources, lists and records.

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/template_context.h"

namespace engine {

using Json = nlohmann::json;
using Setter = std::function<void(void*, InstantiateContext&)>;

// Specialise for each enum used in a field: `static constexpr std::array values{std::pair{E::A, "A"}, ...};`
template <class E>
struct EnumNames;

template <class E>
const char* EnumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::values)
        if (v == value) return name;
    return "?";
}

// A codec for a plain value type: parse once at load, copy at each instantiation.
template <class T>
class ValueCodec : public FieldCodec {
public:
    Setter Compile(const Json& value, CompileContext& ctx) const override {
        T parsed = Parse(value, ctx);
        return [parsed](void* field, InstantiateContext&) { *static_cast<T*>(field) = parsed; };
    }
    Json Dump(const void* field) const override { return ToJson(*static_cast<const T*>(field)); }
    virtual T Parse(const Json& value, CompileContext& ctx) const = 0;
    virtual Json ToJson(const T& value) const = 0;
};

// A number that fits a float / a whole number that fits an int; anything else fails.
float ParseFloat(const Json& value, CompileContext& ctx);
int ParseInt(const Json& value, CompileContext& ctx);
Vec3 ParseVec3(const Json& value, CompileContext& ctx);
Vec2 ParseVec2(const Json& value, CompileContext& ctx);
Color ParseColor(const Json& value, CompileContext& ctx);
// The node and (for component types) the component a "@path" reference names; -1 for null.
int ParseReference(const Json& value, CompileContext& ctx, const TypeInfo* componentType);
// "@path" of an object in the scene, or null.
Json DumpReference(const GameObject* object);

template <>
struct Codec<bool> {
    static const FieldCodec& Get();
};
template <>
struct Codec<int> {
    static const FieldCodec& Get();
};
template <>
struct Codec<float> {
    static const FieldCodec& Get();
};
template <>
struct Codec<std::string> {
    static const FieldCodec& Get();
};
template <>
struct Codec<Vec2> {
    static const FieldCodec& Get();
};
template <>
struct Codec<Vec3> {
    static const FieldCodec& Get();
};
template <>
struct Codec<Color> {
    static const FieldCodec& Get();
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
    class Impl final : public ValueCodec<E> {
    public:
        E Parse(const Json& value, CompileContext& ctx) const override {
            if (!value.is_string()) ctx.Fail("expected an enum name as a string");
            for (const auto& [v, name] : EnumNames<E>::values)
                if (value.get<std::string>() == name) return v;
            std::string names;
            for (const auto& [v, name] : EnumNames<E>::values) names += (names.empty() ? "" : ", ") + std::string(name);
            ctx.Fail("unknown value '" + value.get<std::string>() + "' (expected one of: " + names + ")");
        }
        Json ToJson(const E& value) const override { return EnumName(value); }
    };
    static const FieldCodec& Get() {
        static Impl codec;
        return codec;
    }
};

template <>
struct Codec<Ref<GameObject>> {
    static const FieldCodec& Get();
};

// A reference to a component of type T on an object of the same template.
template <class T>
struct Codec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    class Impl final : public FieldCodec {
    public:
        Setter Compile(const Json& value, CompileContext& ctx) const override {
            const TypeInfo* type = TypeRegistry::FindFor(typeid(T));
            if (!type) ctx.Fail("reference to an unregistered component type");
            const int node = ParseReference(value, ctx, type);
            return [node, type](void* field, InstantiateContext& ic) {
                *static_cast<Ref<T>*>(field) = node < 0 ? Ref<T>() : Ref<T>(static_cast<T*>(ic.component(node, *type)));
            };
        }
        Json Dump(const void* field) const override {
            const T* c = static_cast<const Ref<T>*>(field)->Get();
            return DumpReference(c ? &c->gameObject() : nullptr);
        }
    };
    static const FieldCodec& Get() {
        static Impl codec;
        return codec;
    }
};

// The resource path of a loaded resource: a `path` field, or a `path()` accessor (templates).
template <class R>
std::string ResourcePathOf(const R& resource) {
    if constexpr (requires { resource.path(); })
        return resource.path();
    else
        return resource.path;
}

// A resource by its path under the asset root, loaded once when the template is parsed.
template <class R>
struct Codec<std::shared_ptr<const R>> {
    class Impl final : public FieldCodec {
    public:
        Setter Compile(const Json& value, CompileContext& ctx) const override {
            if (value.is_null()) return [](void* field, InstantiateContext&) { static_cast<std::shared_ptr<const R>*>(field)->reset(); };
            if (!value.is_string()) ctx.Fail("expected a resource path as a string");
            std::shared_ptr<const R> resource;
            try {
                resource = Resources::Load<R>(value.get<std::string>());
            } catch (const LoadError& e) {
                ctx.Fail("resource '" + value.get<std::string>() + "' failed to load: " + e.what());
            }
            if (!resource) ctx.Fail("missing resource '" + value.get<std::string>() + "'");
            return [resource](void* field, InstantiateContext&) { *static_cast<std::shared_ptr<const R>*>(field) = resource; };
        }
        Json Dump(const void* field) const override {
            const auto& r = *static_cast<const std::shared_ptr<const R>*>(field);
            return r ? Json(ResourcePathOf(*r)) : Json(nullptr);
        }
    };
    static const FieldCodec& Get() {
        static Impl codec;
        return codec;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    class Impl final : public FieldCodec {
    public:
        Setter Compile(const Json& value, CompileContext& ctx) const override {
            if (!value.is_array()) ctx.Fail("expected an array");
            std::vector<Setter> items;
            for (size_t i = 0; i < value.size(); ++i) {
                auto scope = ctx.Index(i);
                ctx.Attempt([&] { items.push_back(Codec<T>::Get().Compile(value[i], ctx)); });
            }
            return [items](void* field, InstantiateContext& ic) {
                auto& list = *static_cast<std::vector<T>*>(field);
                list.assign(items.size(), T{});
                for (size_t i = 0; i < items.size(); ++i) items[i](&list[i], ic);
            };
        }
        Json Dump(const void* field) const override {
            Json out = Json::array();
            for (const T& item : *static_cast<const std::vector<T>*>(field)) out.push_back(Codec<T>::Get().Dump(&item));
            return out;
        }
    };
    static const FieldCodec& Get() {
        static Impl codec;
        return codec;
    }
};

// Checks `value` against the field's range, then compiles it with the field's codec.
Setter CompileField(const FieldInfo& field, const Json& value, CompileContext& ctx);
// Checks a JSON object against a record's fields and compiles each one.
Setter CompileRecord(const RecordInfo& info, const Json& value, CompileContext& ctx);
Json DumpRecord(const RecordInfo& info, const void* record);

template <class R>
concept ReflectedRecord = requires(RecordBuilder<R>& b) {
    R::Reflect(b);
};

template <ReflectedRecord R>
struct Codec<R> {
    static const RecordInfo& Info() {
        static const RecordInfo info = [] {
            RecordInfo i;
            RecordBuilder<R> builder(i);
            R::Reflect(builder);
            return i;
        }();
        return info;
    }
    class Impl final : public FieldCodec {
    public:
        Setter Compile(const Json& value, CompileContext& ctx) const override { return CompileRecord(Info(), value, ctx); }
        Json Dump(const void* field) const override { return DumpRecord(Info(), field); }
    };
    static const FieldCodec& Get() {
        static Impl codec;
        return codec;
    }
};

}  // namespace engine
