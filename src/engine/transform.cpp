#include "engine/transform.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

Affine Transform::LocalToWorld() const {
    Affine local = Affine::Compose(localPosition_, localEuler_, localScale_);
    const Transform* p = parent();
    return p ? p->LocalToWorld() * local : local;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->LocalToWorld().Inverse().Apply(world) : world;
}

Vec3 Transform::eulerAngles() const {
    Vec3 e = localEuler_;
    for (const Transform* p = parent(); p; p = p->parent()) e = e + p->localEuler_;
    return e;
}

void Transform::SetEulerAngles(Vec3 world) {
    const Transform* p = parent();
    localEuler_ = p ? world - p->eulerAngles() : world;
}

Transform* Transform::parent() const {
    if (!parent_) return nullptr;
    World& w = gameObject().world();
    if (parent_ == &w.root_->transform() || parent_ == &w.staging_->transform()) return nullptr;
    return parent_;
}

void Transform::SetParent(Transform* newParent) {
    World& w = gameObject().world();
    if (!newParent) newParent = &w.root_->transform();
    if (newParent == parent_) return;
    const bool wasActive = gameObject().activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    newParent->children_.push_back(this);
    const bool nowActive = gameObject().activeInHierarchy();
    if (wasActive && !nowActive) w.Deactivate(gameObject());
    if (!wasActive && nowActive) w.Activate(gameObject());
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_)
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
