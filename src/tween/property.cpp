#include "tween/property.h"

#include <cmath>

#include "engine/random.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tween/shake.h"

namespace tween {
namespace {

using engine::Vec3;

template <class T>
T& TargetAs(const Node& n) {
    return *static_cast<T*>(n.target);
}

float& Component(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The value between from and to at `eased`, moved on by `runs` times the change; exact at the ends.
float Blend(float from, float to, float eased, double runs) {
    if (runs != 0) {
        const float shift = static_cast<float>((to - from) * runs);
        from += shift;
        to += shift;
    }
    return eased == 1 ? to : from + (to - from) * eased;
}

Vec3 Blend(Vec3 from, Vec3 to, float eased, double runs) {
    return {Blend(from.x, to.x, eased, runs), Blend(from.y, to.y, eased, runs), Blend(from.z, to.z, eased, runs)};
}

float ShortestTurn(float from, float to) { return from + std::remainder(to - from, 360.0f); }

// The scalar a leaf of a scalar kind reads, or null for the vector kinds.
float* ScalarField(const Node& n) {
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

}  // namespace

void StartLeaf(Node& n) {
    switch (n.kind) {
        case Kind::Float: n.from.x = n.extras->get(); break;
        case Kind::LocalMove:
        case Kind::LocalJump:
        case Kind::Shake: n.from = TargetAs<engine::Transform>(n).localPosition(); break;
        case Kind::LocalMoveAxis: {
            Vec3 p = TargetAs<engine::Transform>(n).localPosition();
            n.from.x = Component(p, n.axis);
            break;
        }
        case Kind::WorldY: n.from.x = TargetAs<engine::Transform>(n).position().y; break;
        case Kind::LocalScale: n.from = TargetAs<engine::Transform>(n).localScale(); break;
        case Kind::Rotate: n.from = TargetAs<engine::Transform>(n).eulerAngles(); break;
        case Kind::Sequence:
        case Kind::Callback: return;
        default: n.from.x = *ScalarField(n); break;
    }
    if (n.relative) n.to = n.from + n.to;
    if (n.kind == Kind::Rotate && n.rotateMode == RotateMode::Shortest)
        n.to = {ShortestTurn(n.from.x, n.to.x), ShortestTurn(n.from.y, n.to.y), ShortestTurn(n.from.z, n.to.z)};
    if (n.kind == Kind::Shake) {
        n.to = n.from;
        const NodeExtras& x = *n.extras;
        MakeShakePath(n.extras->shakePath, static_cast<float>(n.duration), x.shakeStrength, x.vibrato, x.randomness,
                      engine::Random::Global());
    }
}

void ApplyLeaf(Node& n, float eased, double runs) {
    switch (n.kind) {
        case Kind::Float: n.set(Blend(n.from.x, n.to.x, eased, runs)); break;
        case Kind::LocalMove: TargetAs<engine::Transform>(n).SetLocalPosition(Blend(n.from, n.to, eased, runs)); break;
        case Kind::LocalMoveAxis: {
            auto& t = TargetAs<engine::Transform>(n);
            Vec3 p = t.localPosition();
            Component(p, n.axis) = Blend(n.from.x, n.to.x, eased, runs);
            t.SetLocalPosition(p);
            break;
        }
        case Kind::WorldY: {
            auto& t = TargetAs<engine::Transform>(n);
            Vec3 p = t.position();
            p.y = Blend(n.from.x, n.to.x, eased, runs);
            t.SetPosition(p);
            break;
        }
        case Kind::LocalScale: TargetAs<engine::Transform>(n).SetLocalScale(Blend(n.from, n.to, eased, runs)); break;
        case Kind::Rotate: TargetAs<engine::Transform>(n).SetEulerAngles(Blend(n.from, n.to, eased, runs)); break;
        case Kind::LocalJump: {
            // Hops are equal arcs over the eased progress; the last one lands exactly on the end point.
            const float hop = eased * n.extras->jumps;
            const float within = hop - std::floor(hop);
            Vec3 p = Blend(n.from, n.to, eased, runs);
            p.y += n.extras->jumpHeight * 4 * within * (1 - within);
            TargetAs<engine::Transform>(n).SetLocalPosition(p);
            break;
        }
        case Kind::Shake:
            TargetAs<engine::Transform>(n).SetLocalPosition(n.from + SampleShakePath(n.extras->shakePath, eased));
            break;
        case Kind::Sequence:
        case Kind::Callback: break;
        default: *ScalarField(n) = Blend(n.from.x, n.to.x, eased, runs); break;
    }
}

}  // namespace tween
