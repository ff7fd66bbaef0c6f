/*
 * Turns authored JSON into component field values in two stages, and dumps live fields back to
 * JSON. Compiling checks a value against a CompileContext and returns a Setter; running that
 * Setter with an InstantiateContext writes the value into one field. Plain values are parsed once
 * and copied, while object references are kept as node indexes until there are objects to look up.
 * Records and callbacks build on the same parsers, nesting setters or compiled calls inside one
 * closure. The checks rely on ctx.Fail not returning, since the lines after a failed check use the
 * value as if it had passed.
 */
#include "engine/codecs.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/inspector_callback.h"
#include "engine/transform.h"

namespace engine {
namespace {

// Adapts two callables to ValueCodec, whose Compile runs the parse once and whose Setter then only
// copies the result.
template <class T, class ParseFn, class DumpFn>
class LambdaCodec final : public ValueCodec<T> {
public:
    LambdaCodec(ParseFn parse, DumpFn dump) : parse_(parse), dump_(dump) {}
    T Parse(const Json& value, CompileContext& ctx) const override { return parse_(value, ctx); }
    Json ToJson(const T& value) const override { return dump_(value); }

private:
    ParseFn parse_;
    DumpFn dump_;
};

template <class T, class ParseFn, class DumpFn>
const FieldCodec& MakeCodec(ParseFn parse, DumpFn dump) {
    // The static is one per template instantiation. Every lambda expression has its own type, so
    // each call site gets its own codec; two calls passing plain function pointers of the same
    // types would share the first call's codec.
    static LambdaCodec<T, ParseFn, DumpFn> codec(parse, dump);
    return codec;
}

// Json stores floats as doubles, so a dumped 0.1f reads 0.10000000149011612.
Json ArrayOf(std::initializer_list<float> values) { return Json(std::vector<float>(values)); }

// Gives -1 for anything that is not a hex digit, so callers must check the sign before using the
// result.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

float ParseFloat(const Json& value, CompileContext& ctx) {
    if (!value.is_number()) ctx.Fail("expected a number");
    const double number = value.get<double>();
    // Compared as a double, before narrowing, because converting an out-of-range double to float
    // is undefined. 1e39 fails here; 16777217 passes and is rounded to 16777216.
    if (std::abs(number) > std::numeric_limits<float>::max()) ctx.Fail("expected a number within float range");
    return static_cast<float>(number);
}

int ParseInt(const Json& value, CompileContext& ctx) {
    // Goes by how the number was written: 2.0 is stored as floating point and fails although its
    // value is whole.
    if (!value.is_number_integer()) ctx.Fail("expected a whole number");
    // Read unsigned values as such: 18446744073709551615 must not wrap to -1.
    if (value.is_number_unsigned()
            ? value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
            : value.get<int64_t>() < std::numeric_limits<int>::min() || value.get<int64_t>() > std::numeric_limits<int>::max())
        ctx.Fail("number out of range");
    // The range check has passed, so an unsigned value also fits int64_t: 2147483647 gets here,
    // 2147483648 does not.
    return static_cast<int>(value.get<int64_t>());
}

// With two elements, z keeps the value a default Vec3 has.
Vec3 ParseVec3(const Json& value, CompileContext& ctx) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) ctx.Fail("expected [x, y] or [x, y, z]");
    Vec3 v;
    // Lets the loop write x, y and z by index; the size check above keeps that index below 3.
    float* parts[3] = {&v.x, &v.y, &v.z};
    for (size_t i = 0; i < value.size(); ++i) {
        // The scope must be a named local: a temporary would end before ParseFloat could fail
        // inside it.
        auto scope = ctx.Index(i);
        *parts[i] = ParseFloat(value[i], ctx);
    }
    return v;
}

Vec2 ParseVec2(const Json& value, CompileContext& ctx) {
    // Checked here first, because ParseVec3 would also accept a third element and it would be
    // dropped silently.
    if (!value.is_array() || value.size() != 2) ctx.Fail("expected [x, y]");
    Vec3 v = ParseVec3(value, ctx);
    return {v.x, v.y};
}

Color ParseColor(const Json& value, CompileContext& ctx) {
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1, so "#rrggbb" is opaque.
            float channels[4] = {1, 1, 1, 1};
            bool ok = true;
            // Each step reads the two digits after position i. "#ff8000" has size 7, so i takes 0,
            // 2 and 4 and gives 255/255 = 1, 128/255 = about 0.502 and 0; a size of 9 adds i = 6
            // for alpha.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
                // A bad digit only clears ok; the channel computed from its -1 is never returned.
                ok = ok && hi >= 0 && lo >= 0;
                channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) return {channels[0], channels[1], channels[2], channels[3]};
        }
        ctx.Fail("expected a colour as \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    }
    if (!value.is_array() || value.size() < 3 || value.size() > 4) ctx.Fail("expected a colour as \"#rrggbb\" or [r, g, b, a]");
    float channels[4] = {1, 1, 1, 1};
    // Array channels are taken as written, without the division by 255 that the hex form gets.
    for (size_t i = 0; i < value.size(); ++i) {
        auto scope = ctx.Index(i);
        channels[i] = ParseFloat(value[i], ctx);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Returns an index rather than an object, because no instance exists yet at compile time. Callers
// must treat -1, the result for null, as an empty reference.
int ParseReference(const Json& value, CompileContext& ctx, const TypeInfo* componentType) {
    if (value.is_null()) return -1;
    if (!value.is_string()) ctx.Fail("expected a reference such as \"@Stage1/Intro\" or null");
    const int node = ctx.ResolveNode(value.get<std::string>());
    // Every object has its Transform, though no template lists it.
    if (componentType && componentType != TypeRegistry::FindFor(typeid(Transform))) {
        bool found = false;
        // IsA lets a component of a derived type satisfy a reference to its base.
        for (const TypeInfo* t : ctx.node(node).components) found = found || t->IsA(*componentType);
        if (!found) ctx.Fail("'" + value.get<std::string>() + "' has no " + componentType->name);
    }
    return node;
}

Json DumpReference(const GameObject* object) { return object ? Json("@" + object->Path()) : Json(nullptr); }

const FieldCodec& Codec<bool>::Get() {
    return MakeCodec<bool>(
        [](const Json& v, CompileContext& ctx) {
            if (!v.is_boolean()) ctx.Fail("expected true or false");
            return v.get<bool>();
        },
        [](bool b) { return Json(b); });
}

const FieldCodec& Codec<int>::Get() {
    return MakeCodec<int>([](const Json& v, CompileContext& ctx) { return ParseInt(v, ctx); }, [](int i) { return Json(i); });
}

const FieldCodec& Codec<float>::Get() {
    return MakeCodec<float>([](const Json& v, CompileContext& ctx) { return ParseFloat(v, ctx); }, [](float f) { return Json(f); });
}

const FieldCodec& Codec<std::string>::Get() {
    return MakeCodec<std::string>(
        [](const Json& v, CompileContext& ctx) {
            if (!v.is_string()) ctx.Fail("expected a string");
            return v.get<std::string>();
        },
        [](const std::string& s) { return Json(s); });
}

const FieldCodec& Codec<Vec2>::Get() {
    return MakeCodec<Vec2>([](const Json& v, CompileContext& ctx) { return ParseVec2(v, ctx); },
                           [](Vec2 v) {
                               return ArrayOf({v.x, v.y});
                           });
}

const FieldCodec& Codec<Vec3>::Get() {
    return MakeCodec<Vec3>([](const Json& v, CompileContext& ctx) { return ParseVec3(v, ctx); },
                           [](Vec3 v) {
                               return ArrayOf({v.x, v.y, v.z});
                           });
}

const FieldCodec& Codec<Color>::Get() {
    return MakeCodec<Color>([](const Json& v, CompileContext& ctx) { return ParseColor(v, ctx); },
                            [](Color c) {
                                return ArrayOf({c.r, c.g, c.b, c.a});
                            });
}

const FieldCodec& Codec<Ref<GameObject>>::Get() {
    class Impl final : public FieldCodec {
    public:
        Setter Compile(const Json& value, CompileContext& ctx) const override {
            const int node = ParseReference(value, ctx, nullptr);
            // Captures only the index, so each instantiation points at its own object instead of
            // sharing one.
            return [node](void* field, InstantiateContext& ic) {
                *static_cast<Ref<GameObject>*>(field) = node < 0 ? Ref<GameObject>() : Ref<GameObject>(ic.object(node));
            };
        }
        Json Dump(const void* field) const override { return DumpReference(static_cast<const Ref<GameObject>*>(field)->Get()); }
    };
    static Impl codec;
    return codec;
}

Setter CompileField(const FieldInfo& field, const Json& value, CompileContext& ctx) {
    // Bounds are inclusive: with a range of 0 to 1, 1 passes and 1.5 fails. A value that is not a
    // number skips this test and is left to the codec.
    if (field.range && value.is_number()) {
        const double number = value.get<double>();
        if (number < field.range->min || number > field.range->max)
            ctx.Fail(fmt::format("must be between {} and {}", field.range->min, field.range->max));
    }
    return field.codec->Compile(value, ctx);
}

// Fields missing from the JSON get no setter, so they keep whatever the record already holds.
Setter CompileRecord(const RecordInfo& info, const Json& value, CompileContext& ctx) {
    if (!value.is_object()) ctx.Fail("expected an object with the fields of " + info.name);
    std::vector<std::pair<const FieldInfo*, Setter>> setters;
    for (const auto& [key, item] : value.items()) {
        auto scope = ctx.Key(key);
        const FieldInfo* field = nullptr;
        for (const auto& f : info.fields)
            if (f.name == key) field = &f;
        // A setter is added only once its field has compiled. The bindings are captured by name
        // because not every compiler lets a lambda capture structured bindings by default.
        ctx.Attempt([&, &key = key, &item = item] {
            if (!field) ctx.Fail("unknown field '" + key + "' of " + info.name);
            setters.emplace_back(field, CompileField(*field, item, ctx));
        });
    }
    // The closure keeps pointers into info.fields, so the RecordInfo must outlive every Setter
    // made from it; Codec<R>::Info() holds it in a static for that reason.
    return [setters](void* record, InstantiateContext& ic) {
        for (const auto& [field, set] : setters) set(field->access(record), ic);
    };
}

Json DumpRecord(const RecordInfo& info, const void* record) {
    Json out = Json::object();
    // The const_cast is there because access takes a mutable pointer; Dump only receives the field
    // as const.
    for (const auto& f : info.fields) out[f.name] = f.codec->Dump(f.access(const_cast<void*>(record)));
    return out;
}

namespace {

// One call with its names already resolved, so instantiation needs no lookup by string. A node of
// -1 means no target.
struct CompiledCall {
    int node;
    const TypeInfo* type;
    const MethodInfo* method;
    Argument argument;
    int argumentNode = -1;  // for an object argument
};

// The reference returned points into `call`, so it is valid only while that JSON lives unchanged.
// The key is tested with contains first, since indexing a const Json with a missing key is
// undefined.
const std::string& RequireString(const Json& call, const char* key, const char* what, CompileContext& ctx) {
    auto scope = ctx.Key(key);
    if (!call.contains(key) || !call[key].is_string()) ctx.Fail(std::string("expected ") + what);
    return call[key].get_ref<const std::string&>();
}

Argument ParseArgument(const Json& a, ArgKind kind, CompileContext& ctx) {
    Argument argument;
    argument.kind = kind;
    switch (kind) {
        case ArgKind::Bool:
            if (!a.is_boolean()) ctx.Fail("expected true or false");
            argument.b = a.get<bool>();
            break;
        case ArgKind::Int: argument.i = ParseInt(a, ctx); break;
        case ArgKind::Float: argument.f = ParseFloat(a, ctx); break;
        case ArgKind::String:
            if (!a.is_string()) ctx.Fail("expected a string");
            argument.s = a.get<std::string>();
            break;
        // An object argument gets only its kind here; CompileCall resolves it to a node index
        // separately.
        case ArgKind::Object:
        case ArgKind::None: break;
    }
    return argument;
}

CompiledCall CompileCall(const Json& call, CompileContext& ctx) {
    if (!call.is_object()) ctx.Fail("expected {\"target\", \"component\", \"method\"[, \"arg\"]}");
    // Rejecting unknown keys makes a misspelling such as "args" an error instead of a lost
    // argument.
    for (const auto& [key, item] : call.items())
        if (key != "target" && key != "component" && key != "method" && key != "arg") {
            auto scope = ctx.Key(key);
            ctx.Fail("unknown key '" + key + "' in a call");
        }
    CompiledCall out{};
    // The component is read before the target, because ParseReference needs the type to check that
    // the target has it.
    const std::string& typeName = RequireString(call, "component", "a component type name", ctx);
    out.type = TypeRegistry::Find(typeName);
    if (!out.type) {
        auto scope = ctx.Key("component");
        ctx.Fail("unknown component type '" + typeName + "'");
    }
    {
        auto scope = ctx.Key("target");
        // A missing target is treated like an explicit null and gives -1.
        out.node = ParseReference(call.contains("target") ? call["target"] : Json(nullptr), ctx, out.type);
    }
    const std::string& methodName = RequireString(call, "method", "a method name", ctx);
    out.method = out.type->FindMethod(methodName);
    // One scope serves all the checks below, so its key is chosen up front: "method" when the
    // lookup failed, otherwise "arg".
    auto scope = ctx.Key(out.method ? "arg" : "method");
    if (!out.method) ctx.Fail("unknown method '" + methodName + "' of " + out.type->name);
    // An explicit null counts as present: it fails for a method without an argument, and means no
    // object for one that takes an object.
    const bool has = call.contains("arg");
    if (out.method->arg == ArgKind::None && has) ctx.Fail(methodName + " takes no argument");
    if (out.method->arg != ArgKind::None && !has) ctx.Fail(methodName + " needs an argument");
    if (has) out.argument = ParseArgument(call["arg"], out.method->arg, ctx);
    if (out.method->arg == ArgKind::Object) out.argumentNode = ParseReference(call["arg"], ctx, nullptr);
    return out;
}

class CallbackCodec final : public FieldCodec {
public:
    Setter Compile(const Json& value, CompileContext& ctx) const override {
        if (!value.is_array()) ctx.Fail("expected an array of calls");
        std::vector<CompiledCall> calls;
        for (size_t i = 0; i < value.size(); ++i) {
            auto scope = ctx.Index(i);
            ctx.Attempt([&] { calls.push_back(CompileCall(value[i], ctx)); });
        }
        return [calls](void* field, InstantiateContext& ic) {
            auto& callback = *static_cast<InspectorCallback*>(field);
            // Starts from an empty callback, so running the setter replaces existing calls rather
            // than adding to them.
            callback = InspectorCallback();
            for (const CompiledCall& c : calls) {
                // The argument is copied, not moved, because the captured calls are reused at
                // every instantiation; only this copy then receives the instance's object.
                PersistentCall call{c.node < 0 ? Ref<GameObject>() : Ref<GameObject>(ic.object(c.node)), c.type, c.method, c.argument};
                if (c.argumentNode >= 0) call.argument.object = Ref<GameObject>(ic.object(c.argumentNode));
                callback.AddCall(std::move(call));
            }
        };
    }
    Json Dump(const void* field) const override {
        Json out = Json::array();
        // Each braced list of string-first pairs becomes a JSON object. A null type or method is
        // written as an empty string.
        for (const auto& c : static_cast<const InspectorCallback*>(field)->calls())
            out.push_back({{"target", DumpReference(c.target.Get())},
                           {"component", c.componentType ? c.componentType->name : ""},
                           {"method", c.method ? c.method->name : ""}});
        return out;
    }
};

}  // namespace

const FieldCodec& Codec<InspectorCallback>::Get() {
    // The codec holds no state, so one instance serves all callback fields.
    static CallbackCodec codec;
    return codec;
}

}  // namespace engine
