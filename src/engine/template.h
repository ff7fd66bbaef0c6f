#pragma once
// An object template parsed once from JSON and instantiated many times (levels, the main scene, prefabs).
//
//   { "name": "Level1", "active": true, "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "LevelController", "countStageShowInLevel": 2 } ],
//     "children": [ ... ] }

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/load_error.h"
#include "engine/math.h"

namespace engine {

class GameObject;
class InstantiateContext;
class Transform;
struct FieldInfo;
struct TypeInfo;

class Template {
public:
    // Checks a template document strictly; throws LoadError naming `file` and the JSON path.
    static std::shared_ptr<const Template> Parse(const nlohmann::json& document, std::string file, std::string path);
    // Reads and parses "<root>/<path>.json"; null when there is no such file; throws LoadError when broken.
    static std::shared_ptr<const Template> Load(std::string_view path);

    // A template checked past its first bad value: every error found, and the template when there is none.
    struct Checked {
        std::shared_ptr<const Template> loaded;
        std::vector<LoadError> errors;
    };
    static Checked Check(const nlohmann::json& document, std::string file, std::string path);
    // Check of "<root>/<path>.json"; a missing or unreadable file is its one error.
    static Checked LoadChecked(std::string_view path);

    // Creates a copy under `parent` (null: a scene root); lifecycle hooks run as it becomes active.
    GameObject* Instantiate(Transform* parent) const;

    const std::string& path() const { return path_; }  // resource path, e.g. "LevelNormal/Level1"
    const std::string& file() const { return file_; }
    // Objects a copy holds, the root included.
    size_t ObjectCount() const { return nodes_.size(); }
    // Components of `type` (or a type derived from it) over all the objects of a copy.
    size_t CountComponents(const TypeInfo& type) const;
    // Registered types of the root's components.
    const std::vector<const TypeInfo*>& RootComponents() const { return nodes_.front().types; }

private:
    // Parse, or with `errors` Check: errors go there and the result is null when there are any.
    static std::shared_ptr<const Template> Compile(const nlohmann::json& document, std::string file, std::string path,
                                                   std::vector<LoadError>* errors);

    struct ComponentSetup {
        const TypeInfo* type;
        std::vector<std::pair<const FieldInfo*, std::function<void(void*, InstantiateContext&)>>> setters;
    };
    struct Node {
        std::string name;
        int parent;  // index of the parent node, -1 for the root
        bool active = true;
        Vec3 position{}, rotation{}, scale{1, 1, 1};
        std::vector<const TypeInfo*> types;
        std::vector<ComponentSetup> components;
    };
    std::vector<Node> nodes_;  // depth-first order, root first
    std::string path_, file_;
};

// Registers the loader of templates with the resource cache.
void RegisterTemplateLoader();

}  // namespace engine
