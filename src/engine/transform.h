#pragma once
// Position, rotation (Euler degrees) and scale of a GameObject, relative to its parent.

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/registry_fwd.h"

namespace engine {

class Transform final : public Component {
public:
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    // World-space values, computed through the parents.
    Affine LocalToWorld() const;
    Vec3 position() const { return LocalToWorld().Translation(); }
    void SetPosition(Vec3 world);
    // World rotation as Euler degrees: the sum of the chain's angles (exact for turns about z).
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 world);

    // Null for a scene root.
    Transform* parent() const;
    // Moves this object under `parent` (null: to the scene root), keeping its local values; goes last.
    void SetParent(Transform* parent);
    int childCount() const { return static_cast<int>(children().size()); }
    Transform* GetChild(int index) const { return children().at(index); }
    const std::vector<Transform*>& children() const {
        if (holes_) CloseHoles();
        return children_;
    }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Child found by a '/'-separated path of names, or null.
    Transform* Find(std::string_view path) const;

    // Templates give the transform by position, rotation and scale, not by fields.
    static void Reflect(TypeBuilder<Transform>&) {}

private:
    friend class GameObject;
    friend class World;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    // Appends a child whose parent_ is already this.
    void AppendChild(Transform* child);
    // Takes a child out at once, keeping the others' order.
    void RemoveChild(Transform* child);
    // Takes a child out by leaving a gap, closed at the next read: freeing many siblings stays linear.
    void LeaveHole(Transform* child);
    void CloseHoles() const;

    Transform* parent_ = nullptr;               // the world's hidden root for scene roots
    mutable std::vector<Transform*> children_;  // null entries only while holes_ > 0
    mutable size_t holes_ = 0;
    mutable size_t slot_ = 0;  // this object's index in parent_->children_, holes counted
};

}  // namespace engine
