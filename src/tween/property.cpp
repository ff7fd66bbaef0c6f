/*
 * Captures a leaf's start values from its target, then writes the values between start and end
 * back to it. StartLeaf has to run before ApplyLeaf, which relies on the settled from and to and
 * on the shake path. Jumps and shakes are computed here, while plain kinds go on to WritePlain.
 */
#include "tween/property.h"

#include <cmath>

#include "engine/random.h"
#include "tween/plain_write.h"
#include "tween/shake.h"

namespace tween {
namespace {

using engine::Vec3;

// The remainder lies within -180 to 180, so the end may leave the 0 to 360 range: from 350 to 10
// gives 370, a turn of 20.
float ShortestTurn(float from, float to) { return from + std::remainder(to - from, 360.0f); }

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
    // Must precede the shortest turn, which needs an absolute end: a relative turn of 270 then
    // becomes -90.
    if (n.relative) n.to = n.from + n.to;
    if (n.kind == Kind::Rotate && n.rotateMode == RotateMode::Shortest)
        n.to = {ShortestTurn(n.from.x, n.to.x), ShortestTurn(n.from.y, n.to.y), ShortestTurn(n.from.z, n.to.z)};
    if (n.kind == Kind::Shake) {
        // Overrides any end value, so start and end are equal and Shift adds nothing in
        // incremental loops.
        n.to = n.from;
        const NodeExtras& x = *n.extras;
        MakeShakePath(n.extras->shakePath, static_cast<float>(n.duration), x.shakeStrength, x.vibrato, x.randomness,
                      engine::Random::Global());
    }
}

void ApplyLeaf(Node& n, float eased, double runs) {
    Vec3 from = n.from, to = n.to;
    Shift(from, to, runs);
    switch (n.kind) {
        case Kind::LocalJump: {
            // Hops are equal arcs over the eased progress; the last one lands exactly on the end point.
            const float hop = eased * n.extras->jumps;
            // With 3 jumps at eased 0.5, hop is 1.5 and within 0.5, giving the full jumpHeight.
            const float within = hop - std::floor(hop);
            Vec3 p = Blend(from, to, eased);
            p.y += n.extras->jumpHeight * 4 * within * (1 - within);
            TargetAs<engine::Transform>(n).SetLocalPosition(p);
            break;
        }
        case Kind::Shake: TargetAs<engine::Transform>(n).SetLocalPosition(n.from + SampleShakePath(n.extras->shakePath, eased)); break;
        default: WritePlain(n, from, to, eased); break;
    }
}

}  // namespace tween
