#pragma once
// A named node of the scene: an active flag, a Transform and owned components.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object.h"
#include "engine/transform.h"

namespace engine {

class World;
struct TypeInfo;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    World& world() const { return *world_; }
    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Itself and every parent active.
    bool activeInHierarchy() const;
    // Changes the own flag; runs enable or disable hooks on the part of the tree whose state changes.
    void SetActive(bool active);

    // Creates and attaches a component; its Awake and OnEnable run now when the object is active.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c), nullptr, &kComponentKind<T>);
        return raw;
    }
    // Attaches an already created component (the template loader does this), with its registered
    // type and the tag of its concrete class (taken from the type when not given).
    Component* Attach(std::unique_ptr<Component> component, const TypeInfo* type, const void* kind = nullptr);

    // The component as a T, or null; a final T is told by its tag, per frame code's usual case.
    template <class T>
    static T* As(Component* c) {
        using Plain = std::remove_cv_t<T>;
        if constexpr (std::is_final_v<Plain>)
            return c->IsExactly<Plain>() ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        ForEachComponent<T>([&](T& t) { out.push_back(&t); });
        return out;
    }
    // Calls `fn` with each component that is a T, in order, without gathering them first.
    template <class T, class F>
    void ForEachComponent(F&& fn) const {
        for (const auto& c : components_)
            if (auto* t = As<T>(c.get())) fn(*t);
    }
    // First component of T on this object or any descendant, depth first.
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    // The component whose registered type is `type` or derives from it.
    Component* GetComponent(const TypeInfo& type) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Path of names from the scene root, e.g. "Canvas/Menu/Start".
    std::string Path() const;
    // Whether Destroy has been called on this object or a parent.
    bool IsBeingDestroyed() const { return destroyQueued_; }

private:
    friend class World;
    friend class Transform;
    friend class Template;
    World* world_;
    std::string name_;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    size_t slot_ = 0;  // index in the world's object storage
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
