#pragma once
// Writing a plain leaf (one that blends a start and an end value into one property) to its target.
// Inline, so that the general step and the quick step share it without a call.

#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tween/node.h"

namespace tween {

// Whether a leaf of `kind` is a plain blend of its start and end values (not a jump, a shake or a call).
inline bool IsPlain(Kind kind) { return kind != Kind::Sequence && kind != Kind::Callback && kind != Kind::LocalJump && kind != Kind::Shake; }

template <class T>
T& TargetAs(const Node& n) {
    return *static_cast<T*>(n.target);
}

// The scalar a leaf of a scalar kind reads, or null for the vector kinds.
inline float* ScalarField(const Node& n) {
    switch (n.kind) {
        case Kind::SpriteAlpha: return &TargetAs<engine::SpriteRenderer>(n).color.a;
        case Kind::ImageAlpha: return &TargetAs<engine::Image>(n).color.a;
        case Kind::TextAlpha: return &TargetAs<engine::Text>(n).color.a;
        case Kind::GroupAlpha: return &TargetAs<engine::CanvasGroup>(n).alpha;
        case Kind::FillAmount: return &TargetAs<engine::Image>(n).fillAmount;
        case Kind::OrthoSize: return &TargetAs<engine::Camera>(n).orthographicSize;
        default: return nullptr;
    }
}

inline float& Component(engine::Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Start and end moved on by `runs` times the change (incremental loops).
inline void Shift(engine::Vec3& from, engine::Vec3& to, double runs) {
    if (runs == 0) return;
    for (int axis = 0; axis < 3; ++axis) {
        const float shift = static_cast<float>((Component(to, axis) - Component(from, axis)) * runs);
        Component(from, axis) += shift;
        Component(to, axis) += shift;
    }
}

// The value between from and to at `eased`; exact at the end.
inline float Blend(float from, float to, float eased) { return eased == 1 ? to : from + (to - from) * eased; }

inline engine::Vec3 Blend(engine::Vec3 from, engine::Vec3 to, float eased) {
    return {Blend(from.x, to.x, eased), Blend(from.y, to.y, eased), Blend(from.z, to.z, eased)};
}

// Writes the plain leaf's value between `from` and `to` (scalar kinds use x) at `eased`.
[[gnu::always_inline]] inline void WritePlain(Node& n, engine::Vec3 from, engine::Vec3 to, float eased) {
    switch (n.kind) {
        case Kind::Float: n.set(Blend(from.x, to.x, eased)); break;
        case Kind::LocalMove: TargetAs<engine::Transform>(n).SetLocalPosition(Blend(from, to, eased)); break;
        case Kind::LocalMoveAxis: {
            auto& t = TargetAs<engine::Transform>(n);
            engine::Vec3 p = t.localPosition();
            Component(p, n.axis) = Blend(from.x, to.x, eased);
            t.SetLocalPosition(p);
            break;
        }
        case Kind::WorldY: {
            auto& t = TargetAs<engine::Transform>(n);
            engine::Vec3 p = t.position();
            p.y = Blend(from.x, to.x, eased);
            t.SetPosition(p);
            break;
        }
        case Kind::LocalScale: TargetAs<engine::Transform>(n).SetLocalScale(Blend(from, to, eased)); break;
        case Kind::Rotate: TargetAs<engine::Transform>(n).SetEulerAngles(Blend(from, to, eased)); break;
        case Kind::Sequence:
        case Kind::Callback:
        case Kind::LocalJump:
        case Kind::Shake: break;
        default: *ScalarField(n) = Blend(from.x, to.x, eased); break;
    }
}

}  // namespace tween
