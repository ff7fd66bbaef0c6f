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
inline bool IsPlain(Kind kind) {
    return kind != Kind::Sequence && kind != Kind::Callback && kind != Kind::LocalJump && kind != Kind::Shake;
}

template <class T>
T& TargetAs(engine::Object* target) {
    return *static_cast<T*>(target);
}
template <class T>
T& TargetAs(const Node& n) {
    return TargetAs<T>(n.target);
}

// The scalar that a leaf of scalar kind `kind` drives on `target`, or null for the vector kinds.
inline float* ScalarField(Kind kind, engine::Object* target) {
    switch (kind) {
        case Kind::SpriteAlpha: return &TargetAs<engine::SpriteRenderer>(target).color.a;
        case Kind::ImageAlpha: return &TargetAs<engine::Image>(target).color.a;
        case Kind::TextAlpha: return &TargetAs<engine::Text>(target).color.a;
        case Kind::GroupAlpha: return &TargetAs<engine::CanvasGroup>(target).alpha;
        case Kind::FillAmount: return &TargetAs<engine::Image>(target).fillAmount;
        case Kind::OrthoSize: return &TargetAs<engine::Camera>(target).orthographicSize;
        default: return nullptr;
    }
}
inline float* ScalarField(const Node& n) { return ScalarField(n.kind, n.target); }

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

// How a leaf of `kind` writes.
inline PlainWrite WriteOf(Kind kind) {
    switch (kind) {
        case Kind::Float: return PlainWrite::Setter;
        case Kind::LocalMove: return PlainWrite::LocalPosition;
        case Kind::LocalMoveAxis: return PlainWrite::LocalAxis;
        case Kind::WorldY: return PlainWrite::WorldY;
        case Kind::LocalScale: return PlainWrite::LocalScale;
        case Kind::Rotate: return PlainWrite::Rotation;
        case Kind::Sequence:
        case Kind::Callback:
        case Kind::LocalJump:
        case Kind::Shake: return PlainWrite::None;
        default: return PlainWrite::Scalar;
    }
}

// What a plain leaf writes into: the leaf itself for its setter, the field for a scalar, else its target.
inline void* OutputOf(Node& n) {
    switch (WriteOf(n.kind)) {
        case PlainWrite::Setter: return &n;
        case PlainWrite::Scalar: return ScalarField(n);
        default: return n.target;
    }
}

// Writes the value between `from` and `to` (scalar writes use x) at `eased` into `out`, the
// OutputOf a plain leaf that writes the `W` way.
template <PlainWrite W>
[[gnu::always_inline]] inline void WriteAs(unsigned char axis, void* out, engine::Vec3 from, engine::Vec3 to, float eased) {
    [[maybe_unused]] auto transform = [out]() -> engine::Transform& {
        return TargetAs<engine::Transform>(static_cast<engine::Object*>(out));
    };
    if constexpr (W == PlainWrite::Setter) {
        static_cast<Node*>(out)->set(Blend(from.x, to.x, eased));
    } else if constexpr (W == PlainWrite::Scalar) {
        *static_cast<float*>(out) = Blend(from.x, to.x, eased);
    } else if constexpr (W == PlainWrite::LocalPosition) {
        transform().SetLocalPosition(Blend(from, to, eased));
    } else if constexpr (W == PlainWrite::LocalAxis) {
        engine::Transform& t = transform();
        engine::Vec3 p = t.localPosition();
        Component(p, axis) = Blend(from.x, to.x, eased);
        t.SetLocalPosition(p);
    } else if constexpr (W == PlainWrite::WorldY) {
        engine::Transform& t = transform();
        engine::Vec3 p = t.position();
        p.y = Blend(from.x, to.x, eased);
        t.SetPosition(p);
    } else if constexpr (W == PlainWrite::LocalScale) {
        transform().SetLocalScale(Blend(from, to, eased));
    } else if constexpr (W == PlainWrite::Rotation) {
        transform().SetEulerAngles(Blend(from, to, eased));
    }
}

// The same for a way chosen at run time.
[[gnu::always_inline]] inline void WritePlain(PlainWrite write, unsigned char axis, void* out, engine::Vec3 from, engine::Vec3 to,
                                              float eased) {
    switch (write) {
        case PlainWrite::Setter: WriteAs<PlainWrite::Setter>(axis, out, from, to, eased); break;
        case PlainWrite::Scalar: WriteAs<PlainWrite::Scalar>(axis, out, from, to, eased); break;
        case PlainWrite::LocalPosition: WriteAs<PlainWrite::LocalPosition>(axis, out, from, to, eased); break;
        case PlainWrite::LocalAxis: WriteAs<PlainWrite::LocalAxis>(axis, out, from, to, eased); break;
        case PlainWrite::WorldY: WriteAs<PlainWrite::WorldY>(axis, out, from, to, eased); break;
        case PlainWrite::LocalScale: WriteAs<PlainWrite::LocalScale>(axis, out, from, to, eased); break;
        case PlainWrite::Rotation: WriteAs<PlainWrite::Rotation>(axis, out, from, to, eased); break;
        case PlainWrite::None: break;
    }
}

[[gnu::always_inline]] inline void WritePlain(Node& n, engine::Vec3 from, engine::Vec3 to, float eased) {
    WritePlain(WriteOf(n.kind), n.axis, OutputOf(n), from, to, eased);
}

}  // namespace tween
