/*
 * Turns a JSON document into a flat list of nodes and builds live objects from it. Compile goes
 * over the document twice: Scan checks the structure and records each object's path and component
 * types, then the second pass turns values into setters, which may refer to objects anywhere in
 * the template. Instantiate also works in two rounds, creating all objects before it runs the
 * setters. Parents come before their children in the list, and both compile passes must visit
 * objects in the same order, because they match them by index.
 */
#include "engine/template.h"

#include "engine/codecs.h"
#include "engine/game_object.h"
#include "engine/json_read.h"
#include "engine/load_error.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/world.h"

namespace engine {
namespace {

using Json = nlohmann::json;

struct Builder {
    CompileContext& ctx;
    std::vector<CompileContext::Node>& paths;

    // First pass: object names, paths and component types, so that references can be checked.
    void Scan(const Json& node, const std::string& path) {
        if (!node.is_object()) ctx.Fail("expected an object");
        CompileContext::Node entry{path, {}};
        if (node.contains("components")) {
            auto scope = ctx.Key("components");
            const Json& list = node["components"];
            if (!list.is_array()) ctx.Fail("expected an array of components");
            for (size_t i = 0; i < list.size(); ++i) {
                auto item = ctx.Index(i);
                if (!list[i].is_object() || !list[i].contains("type") || !list[i]["type"].is_string())
                    ctx.Fail("expected a component with a \"type\"");
                const std::string& typeName = list[i]["type"].get_ref<const std::string&>();
                const TypeInfo* type = TypeRegistry::Find(typeName);
                auto typeScope = ctx.Key("type");
                if (!type) ctx.Fail("unknown component type '" + typeName + "'");
                if (!type->create) ctx.Fail("component type '" + typeName + "' cannot be created");
                // Rejecting it here also keeps the listed components in step with Instantiate,
                // which expects the transform in the first slot and the listed ones after it.
                if (typeName == "Transform") ctx.Fail("the transform is given by position, rotation and scale");
                entry.components.push_back(type);
            }
        }
        // Added before the children are visited, which gives an object the same index here as in
        // the second pass.
        paths.push_back(entry);
        if (node.contains("children")) {
            auto scope = ctx.Key("children");
            const Json& children = node["children"];
            if (!children.is_array()) ctx.Fail("expected an array of objects");
            for (size_t i = 0; i < children.size(); ++i) {
                auto item = ctx.Index(i);
                if (!children[i].is_object() || !children[i].contains("name") || !children[i]["name"].is_string())
                    ctx.Fail("expected an object with a \"name\"");
                const std::string& name = children[i]["name"].get_ref<const std::string&>();
                // The slash separates names in paths, so a name containing one could be mistaken
                // for two levels.
                if (name.empty() || name.find('/') != std::string::npos) {
                    auto nameScope = ctx.Key("name");
                    ctx.Fail("an object name must be non-empty and contain no '/'");
                }
                // The root's path is empty and its name never appears: a child "Stage1" has the
                // path "Stage1", and its child "Intro" has "Stage1/Intro".
                Scan(children[i], path.empty() ? name : path + "/" + name);
            }
        }
    }
};

}  // namespace

std::shared_ptr<const Template> Template::Parse(const Json& document, std::string file, std::string path) {
    return Compile(document, std::move(file), std::move(path), nullptr);
}

// Bad values are collected by Compile, while structural errors from the first pass are still
// thrown and become the one entry added here.
Template::Checked Template::Check(const Json& document, std::string file, std::string path) {
    Checked checked;
    try {
        checked.loaded = Compile(document, std::move(file), std::move(path), &checked.errors);
    } catch (const LoadError& e) {
        checked.errors.push_back(e);
    }
    return checked;
}

// Builds the template for both Parse and Check; a null `errors` means the first error is thrown to
// the caller.
std::shared_ptr<const Template> Template::Compile(const Json& document, std::string file, std::string path,
                                                  std::vector<LoadError>* errors) {
    auto t = std::make_shared<Template>();
    t->file_ = std::move(file);
    t->path_ = std::move(path);
    std::vector<CompileContext::Node> paths;
    CompileContext ctx(t->file_, paths);
    if (!document.is_object() || !document.contains("name") || !document["name"].is_string())
        ctx.Fail("expected an object with a \"name\"");
    Builder{ctx, paths}.Scan(document, "");
    // Switched on only after the scan, since the second pass reads names, types and arrays without
    // checking them again.
    if (errors) ctx.KeepErrors();

    // Second pass, in the same depth-first order: values, components and their fields.
    size_t next = 0;
    std::function<void(const Json&, int)> compile = [&](const Json& node, int parent) {
        // Counts objects as they are visited, so the index picks the entry Scan made for the same
        // object.
        const int index = static_cast<int>(next++);
        CompileContext::ObjectScope object(ctx, index);
        Node n;
        n.name = node["name"].get<std::string>();
        n.parent = parent;
        n.types = paths[index].components;
        for (const auto& [key, value] : node.items()) {
            auto scope = ctx.Key(key);
            if (key == "name" || key == "children" || key == "components") continue;
            // Each key is attempted on its own, so that when errors are kept, a bad position
            // doesn't hide a bad scale.
            ctx.Attempt([&, &key = key, &value = value] {
                if (key == "active") {
                    if (!value.is_boolean()) ctx.Fail("expected true or false");
                    n.active = value.get<bool>();
                } else if (key == "position") {
                    n.position = ParseVec3(value, ctx);
                } else if (key == "rotation") {
                    n.rotation = ParseVec3(value, ctx);
                } else if (key == "scale") {
                    n.scale = ParseVec3(value, ctx);
                } else {
                    ctx.Fail("unknown key '" + key + "' (expected name, active, position, rotation, scale, components, children)");
                }
            });
        }
        if (node.contains("components")) {
            auto listScope = ctx.Key("components");
            const Json& list = node["components"];
            for (size_t i = 0; i < list.size(); ++i) {
                auto item = ctx.Index(i);
                // The types come from the scan and line up with the JSON list, because Scan adds
                // one for each item or fails.
                ComponentSetup setup{n.types[i], {}};
                for (const auto& [key, value] : list[i].items()) {
                    if (key == "type") continue;
                    auto fieldScope = ctx.Key(key);
                    ctx.Attempt([&, &key = key, &value = value] {
                        const FieldInfo* field = setup.type->FindField(key);
                        if (!field) ctx.Fail("unknown field '" + key + "' of " + setup.type->name);
                        setup.setters.emplace_back(field, CompileField(*field, value, ctx));
                    });
                }
                n.components.push_back(std::move(setup));
            }
        }
        // Stored before the children are compiled, so a node's parent index is always lower than
        // its own; the children need only `index`, as `n` has been moved from.
        t->nodes_.push_back(std::move(n));
        if (node.contains("children")) {
            auto scope = ctx.Key("children");
            const Json& children = node["children"];
            for (size_t i = 0; i < children.size(); ++i) {
                auto item = ctx.Index(i);
                compile(children[i], index);
            }
        }
    };
    compile(document, -1);
    // A template with any kept error is dropped whole, so a caller never gets one with fields left
    // out.
    if (errors && !ctx.errors().empty()) {
        *errors = std::move(ctx.errors());
        return nullptr;
    }
    return t;
}

std::shared_ptr<const Template> Template::Load(std::string_view path) {
    const auto file = Resources::Find(path, {".json"});
    if (!file) return nullptr;
    // Errors name the file relative to the resource root, with forward slashes on every platform.
    const std::string shown = file->lexically_relative(Resources::Root()).generic_string();
    const Json document = ReadJsonFile(*file, shown);
    return Parse(document, shown, std::string(path));
}

Template::Checked Template::LoadChecked(std::string_view path) {
    // Finding and reading the file happen outside Check's own try block, so a LoadError from
    // reading is caught here and returned as the single error.
    try {
        const auto file = Resources::Find(path, {".json"});
        if (!file) return {nullptr, {LoadError(std::string(path) + ".json", "$", "no such file")}};
        const std::string shown = file->lexically_relative(Resources::Root()).generic_string();
        return Check(ReadJsonFile(*file, shown), shown, std::string(path));
    } catch (const LoadError& e) {
        return {nullptr, {e}};
    }
}

size_t Template::CountComponents(const TypeInfo& type) const {
    size_t count = 0;
    for (const Node& n : nodes_)
        for (const TypeInfo* t : n.types) count += t->IsA(type) ? 1 : 0;
    return count;
}

GameObject* Template::Instantiate(Transform* parent) const {
    World& world = World::Current();
    std::vector<GameObject*> objects;
    objects.reserve(nodes_.size());
    for (const Node& n : nodes_) {
        // The root is created detached and joined to its parent at the very end. The others find
        // their parent in `objects`, which is already filled up to that point because parents come
        // first.
        GameObject* o = n.parent < 0 ? world.CreateDetached(n.name) : world.CreateObject(n.name, &objects[n.parent]->transform());
        o->activeSelf_ = n.active;
        Transform& t = o->transform();
        t.SetLocalPosition(n.position);
        t.SetLocalEulerAngles(n.rotation);
        t.SetLocalScale(n.scale);
        for (const ComponentSetup& setup : n.components) o->Attach(setup.type->create(), setup.type);
        objects.push_back(o);
    }
    // Setters run only once every object and component exists, since a field may refer to an
    // object later in the list.
    InstantiateContext ic(objects);
    for (size_t i = 0; i < nodes_.size(); ++i) {
        GameObject* o = objects[i];
        for (size_t c = 0; c < nodes_[i].components.size(); ++c) {
            // The first listed component is at index 1, the second at 2, in the order they were
            // attached above.
            Component* component = o->components()[c + 1].get();  // after the transform
            for (const auto& [field, set] : nodes_[i].components[c].setters) set(field->access(component), ic);
        }
    }
    // Comes last so that hooks that run when the copy becomes active find its fields set and its
    // references resolved.
    objects.front()->transform().SetParent(parent);
    return objects.front();
}

void RegisterTemplateLoader() {
    // The cache's loader returns an untyped pointer; the cast shares ownership, so the template is
    // still destroyed as its own type.
    Resources::SetLoader<Template>([](std::string_view path) { return std::static_pointer_cast<const void>(Template::Load(path)); });
}

}  // namespace engine
