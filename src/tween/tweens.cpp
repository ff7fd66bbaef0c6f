/*
 * Each call here becomes one node held by the Manager: Make creates it with its kind, target, goal
 * and duration, and the caller gets a Tween that carries the node's index. Kinds that need more,
 * such as jumps or shakes, write their settings to the node before the handle goes out. The
 * property's current value is not read at this point, in keeping with a start that may come after
 * a delay. Single-number goals travel in x of the Vec3.
 */
#include "tween/tweens.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tween/manager.h"

namespace tween {
namespace {

using engine::Vec3;

// A new leaf of `kind` writing `target` (null for a plain float).
Node& Make(Kind kind, engine::Object* target, Vec3 to, float duration, uint32_t& index) {
    Manager& m = Manager::Get();
    index = m.Create(kind);
    Node& n = m.At(index);
    if (target) {
        n.target = target;
        // Stored beside the pointer while the target is still there to ask; a null target leaves
        // both fields as Create made them.
        n.targetLife = target->Life();
    }
    n.to = to;
    // A negative duration becomes 0. With 0 as the first argument, std::max also turns NaN into 0.
    n.duration = std::max(0.0f, duration);
    return n;
}

Tween Leaf(Kind kind, engine::Object* target, Vec3 to, float duration) {
    uint32_t index;
    Make(kind, target, to, duration, index);
    return Tween(index);
}

Tween Axis(engine::Transform& target, unsigned char axis, float to, float duration) {
    uint32_t index;
    // The goal sits in x whichever axis is meant: LocalMoveZ to 5 stores {5, 0, 0} with axis 2.
    Make(Kind::LocalMoveAxis, &target, {to, 0, 0}, duration, index).axis = axis;
    return Tween(index);
}

}  // namespace

Tween LocalMove(engine::Transform& target, Vec3 to, float duration) { return Leaf(Kind::LocalMove, &target, to, duration); }
Tween LocalMoveX(engine::Transform& target, float to, float duration) { return Axis(target, 0, to, duration); }
Tween LocalMoveY(engine::Transform& target, float to, float duration) { return Axis(target, 1, to, duration); }
Tween LocalMoveZ(engine::Transform& target, float to, float duration) { return Axis(target, 2, to, duration); }

Tween MoveY(engine::Transform& target, float to, float duration) { return Leaf(Kind::WorldY, &target, {to, 0, 0}, duration); }

Tween LocalScale(engine::Transform& target, Vec3 to, float duration) { return Leaf(Kind::LocalScale, &target, to, duration); }

Tween Rotate(engine::Transform& target, Vec3 to, float duration, RotateMode mode) {
    uint32_t index;
    Make(Kind::Rotate, &target, to, duration, index).rotateMode = mode;
    return Tween(index);
}

Tween LocalJump(engine::Transform& target, Vec3 to, float height, int jumps, float duration) {
    uint32_t index;
    Node& n = Make(Kind::LocalJump, &target, to, duration, index);
    n.extras->jumpHeight = height;
    // Zero or negative counts become one hop; extras is used unchecked, so Create must supply it
    // for this kind.
    n.extras->jumps = std::max(jumps, 1);
    return Tween(index);
}

Tween Shake(engine::Transform& target, float duration, Vec3 strength, int vibrato, float randomness) {
    uint32_t index;
    // The goal stays empty because a shake ends where it began.
    Node& n = Make(Kind::Shake, &target, {}, duration, index);
    n.extras->shakeStrength = strength;
    n.extras->vibrato = vibrato;
    n.extras->randomness = randomness;
    return Tween(index);
}

Tween Fade(engine::SpriteRenderer& target, float to, float duration) { return Leaf(Kind::SpriteAlpha, &target, {to, 0, 0}, duration); }
Tween Fade(engine::Image& target, float to, float duration) { return Leaf(Kind::ImageAlpha, &target, {to, 0, 0}, duration); }
Tween Fade(engine::Text& target, float to, float duration) { return Leaf(Kind::TextAlpha, &target, {to, 0, 0}, duration); }
Tween Fade(engine::CanvasGroup& target, float to, float duration) { return Leaf(Kind::GroupAlpha, &target, {to, 0, 0}, duration); }
Tween FillAmount(engine::Image& target, float to, float duration) { return Leaf(Kind::FillAmount, &target, {to, 0, 0}, duration); }
Tween OrthoSize(engine::Camera& target, float to, float duration) { return Leaf(Kind::OrthoSize, &target, {to, 0, 0}, duration); }

Tween Float(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    uint32_t index;
    Node& n = Make(Kind::Float, nullptr, {to, 0, 0}, duration, index);
    // The getter goes to extras but the setter to the node itself. With no target there is no Life
    // to record.
    n.extras->get = std::move(get);
    n.set = std::move(set);
    return Tween(index);
}

namespace {
uint64_t killAllCount = 0;
}  // namespace

void KillAll() {
    // Counted before the kill, so code that reads the count during it already sees the new value.
    // It rises even when no tween is running.
    ++killAllCount;
    Manager::Get().KillAll();
}

uint64_t KillAllCount() { return killAllCount; }

}  // namespace tween
