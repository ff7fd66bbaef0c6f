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
        std::string path;                        // relative to the template root; "" for the root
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

    [[noreturn]] void Fail(const std::string& message) const { throw LoadError(file_, JsonPath(), message); }
    std::string JsonPath() const { return "$" + path_; }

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
