/*
 * Keeps the tree of transforms and converts between local and world values by walking up it. A
 * parent's children_ and each child's slot_ record the same order from both sides, so code that
 * shifts entries must renumber the slots. LeaveHole puts that off by nulling an entry, and
 * children() closes the gaps before anyone reads the list.
 */
#include "engine/transform.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

// Nothing is cached: each call multiplies the matrices up to the scene root, the parent's on the
// left so that the local one applies first.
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

// Undoes the sum in eulerAngles: for a world angle of 90 under parents adding up to 30, the local
// angle becomes 60.
void Transform::SetEulerAngles(Vec3 world) {
    const Transform* p = parent();
    localEuler_ = p ? world - p->eulerAngles() : world;
}

// Scene roots and staged objects do have a parent_, one of the world's two hidden objects;
// returning null for those ends every upward walk there.
Transform* Transform::parent() const {
    if (!parent_) return nullptr;
    World& w = gameObject().world();
    if (parent_ == &w.root_->transform() || parent_ == &w.staging_->transform()) return nullptr;
    return parent_;
}

void Transform::SetParent(Transform* newParent) {
    World& w = gameObject().world();
    // Done before the comparison below, so moving a scene root to the root again changes nothing,
    // not even its sibling order.
    if (!newParent) newParent = &w.root_->transform();
    if (newParent == parent_) return;
    const bool wasActive = gameObject().activeInHierarchy();
    if (parent_) parent_->RemoveChild(this);
    parent_ = newParent;
    newParent->AppendChild(this);
    // Activity depends on the parents, so it is compared across the move, and the world is told
    // only once both sides of the link are in place.
    const bool nowActive = gameObject().activeInHierarchy();
    if (wasActive && !nowActive) w.Deactivate(gameObject());
    if (!wasActive && nowActive) w.Activate(gameObject());
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    // Called for its side effect: closing the holes renumbers the children, so slot_ becomes the
    // true index.
    parent_->children();
    return static_cast<int>(slot_);
}

// The index counts the siblings without this object: with A, B, C, giving A index 1 yields B, A,
// C. SetAsLastSibling passes 3 there, which is clamped to 2.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    parent_->RemoveChild(this);
    auto& siblings = parent_->children_;
    const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
    for (size_t i = at; i < siblings.size(); ++i) siblings[i]->slot_ = i;
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children().size() : 0)); }

void Transform::AppendChild(Transform* child) {
    children();
    child->slot_ = children_.size();
    children_.push_back(child);
}

void Transform::RemoveChild(Transform* child) {
    children();
    if (child->slot_ >= children_.size() || children_[child->slot_] != child) return;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(child->slot_));
    for (size_t i = child->slot_; i < children_.size(); ++i) children_[i]->slot_ = i;
}

// Goes round children() on purpose, since closing holes for each removal would renumber the list
// every time. The other slots stay valid because holes still take up a place.
void Transform::LeaveHole(Transform* child) {
    if (child->slot_ >= children_.size() || children_[child->slot_] != child) return;
    children_[child->slot_] = nullptr;
    ++holes_;
}

void Transform::CloseHoles() const {
    std::erase(children_, nullptr);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = i;
    holes_ = 0;
}

// An empty path returns this object. The first child with a matching name is taken and there is no
// backtracking, so a later sibling of the same name is never searched.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children())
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
