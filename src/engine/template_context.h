#pragma once
// What field codecs see while a template is checked (CompileContext) and while it is copied (InstantiateContext).

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/load_error.h"

namespace engine {

class Component;
class GameObject;
struct TypeInfo;

class CompileContext {
public:
    struct Node {
        std::string path;                         // relative to the template root; "" for the root
        std::vector<const TypeInfo*> components;  // registered types, in order
    };

    CompileContext(std::string file, const std::vector<Node>& nodes) : file_(std::move(file)), nodes_(nodes) {}

    // Appends a segment to the JSON path of the value being compiled, for error messages.
    class Scope {
    public:
        Scope(CompileContext& ctx, std::string segment) : ctx_(ctx), size_(ctx.path_.size()) { ctx.path_ += segment; }
        ~Scope() { ctx_.path_.resize(size_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CompileContext& ctx_;
        size_t size_;
    };
    Scope Key(std::string_view key) { return Scope(*this, "." + std::string(key)); }
    Scope Index(size_t index) { return Scope(*this, "[" + std::to_string(index) + "]"); }

    // The object (a node index) whose JSON is being compiled, so that errors name it by its path.
    class ObjectScope {
    public:
        ObjectScope(CompileContext& ctx, int node) : ctx_(ctx), node_(ctx.object_), end_(ctx.objectEnd_) {
            ctx.object_ = node;
            ctx.objectEnd_ = ctx.path_.size();
        }
        ~ObjectScope() {
            ctx_.object_ = node_;
            ctx_.objectEnd_ = end_;
        }
        ObjectScope(const ObjectScope&) = delete;
        ObjectScope& operator=(const ObjectScope&) = delete;

    private:
        CompileContext& ctx_;
        int node_;
        size_t end_;
    };

    [[noreturn]] void Fail(const std::string& message) const { throw LoadError(file_, JsonPath(), message, Place()); }
    std::string JsonPath() const { return "$" + path_; }
    // "Stage2/Ladder (children[3].children[4]).components[0].sprite": the JSON path led by the object's name.
    std::string Place() const;

    // From then on a value that fails is kept, and compiling goes on with the next value.
    void KeepErrors() { keepErrors_ = true; }
    // Runs `compile`; false when it failed and its error was kept (without KeepErrors, the error propagates).
    template <class F>
    bool Attempt(F&& compile) {
        if (!keepErrors_) {
            compile();
            return true;
        }
        try {
            compile();
            return true;
        } catch (const LoadError& e) {
            errors_.push_back(e);
            return false;
        }
    }
    std::vector<LoadError>& errors() { return errors_; }

    // The node a reference such as "@Stage1/Intro" ("@" alone is the root) points at; fails when there is none.
    int ResolveNode(std::string_view reference) const;
    const Node& node(int index) const { return nodes_.at(index); }

private:
    // Hashes std::string and std::string_view alike, so lookups need no copy.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static constexpr int kAmbiguous = -1;

    std::string file_;
    std::string path_;
    const std::vector<Node>& nodes_;
    int object_ = 0;        // the root until an ObjectScope says otherwise
    size_t objectEnd_ = 0;  // where the object's own part of path_ ends
    bool keepErrors_ = false;
    std::vector<LoadError> errors_;
    // Node index by path, kAmbiguous where two share a path; grown as nodes_ grows.
    mutable std::unordered_map<std::string, int, PathHash, std::equal_to<>> byPath_;
    mutable size_t indexed_ = 0;
};

class InstantiateContext {
public:
    explicit InstantiateContext(const std::vector<GameObject*>& objects) : objects_(objects) {}
    GameObject* object(int node) const { return objects_.at(node); }
    Component* component(int node, const TypeInfo& type) const;

private:
    const std::vector<GameObject*>& objects_;
};

}  // namespace engine
