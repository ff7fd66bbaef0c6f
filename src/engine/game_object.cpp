/*
 * Builds scene nodes, attaches components to them and works out whether a node is active from its
 * own flag and its ancestors. The world runs the enabling and disabling; this code decides when to
 * ask for it.
 */
#include "engine/game_object.h"

#include "engine/render/drawable.h"

#include "engine/registry.h"
#include "engine/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    // Attach ends by asking activeInHierarchy, which may read transform_, so the Transform is
    // wired by hand here.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->type_ = TypeRegistry::Find("Transform");
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    if (this == world_->root_) return true;
    if (!activeSelf_ || this == world_->staging_) return false;
    // A node with no parent that is not the root counts as inactive.
    const Transform* p = transform_->parent_;
    return p && p->gameObject().activeInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Comparing the state before and after means that a change under an inactive parent only
    // stores the flag and calls no hooks.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool nowActive = activeInHierarchy();
    if (wasActive && !nowActive) world_->Deactivate(*this);
    if (!wasActive && nowActive) world_->Activate(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type, const void* kind) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->type_ = type ? type : TypeRegistry::FindFor(*raw);
    // With neither a given tag nor a registered type this stays null, and IsExactly is then false
    // for every class.
    raw->kind_ = kind ? kind : raw->type_ ? raw->type_->kind : nullptr;
    raw->uiDrawable_ = dynamic_cast<const UiDrawable*>(raw);
    raw->worldDrawable_ = dynamic_cast<const WorldDrawable*>(raw);
    components_.push_back(std::move(component));
    // Comes last, so hooks run with the component's fields set and the component already in the
    // list.
    if (activeInHierarchy()) world_->EnableComponent(*raw);
    return raw;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (c->type_ && c->type_->IsA(type)) return c.get();
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const Transform* p = transform_->parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
    return path;
}

}  // namespace engine
