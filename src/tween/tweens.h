#pragma once
// Making tweens: one function per property. Each starts from the value the property has when the
// tween starts (after its delay) and ends silently, without its completion callback, if its target
// is destroyed first.

#include <cstdint>
#include <functional>

#include "engine/math.h"
#include "tween/handle.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

namespace tween {

// Local position, all axes or one.
Tween LocalMove(engine::Transform& target, engine::Vec3 to, float duration);
Tween LocalMoveX(engine::Transform& target, float to, float duration);
Tween LocalMoveY(engine::Transform& target, float to, float duration);
Tween LocalMoveZ(engine::Transform& target, float to, float duration);
// World y, leaving the world x and z as they are each frame.
Tween MoveY(engine::Transform& target, float to, float duration);
Tween LocalScale(engine::Transform& target, engine::Vec3 to, float duration);
// World rotation as Euler degrees.
Tween Rotate(engine::Transform& target, engine::Vec3 to, float duration, RotateMode mode = RotateMode::Shortest);
// Local position to `to` in `jumps` equal hops of `height` (at least one hop).
Tween LocalJump(engine::Transform& target, engine::Vec3 to, float height, int jumps, float duration);
// Local position shaken around where it starts, with steady strength per axis and back at rest at the
// end: about `vibrato` steps a second, each turned up to `randomness` degrees off the reverse of the last.
Tween Shake(engine::Transform& target, float duration, engine::Vec3 strength, int vibrato = 10, float randomness = 90);

// Alpha of the colour (or of the group).
Tween Fade(engine::SpriteRenderer& target, float to, float duration);
Tween Fade(engine::Image& target, float to, float duration);
Tween Fade(engine::Text& target, float to, float duration);
Tween Fade(engine::CanvasGroup& target, float to, float duration);
Tween FillAmount(engine::Image& target, float to, float duration);
Tween OrthoSize(engine::Camera& target, float to, float duration);
// Any float, read once at the start through `get` and written each frame through `set`.
// Use LinkTo to end it with the object the setter writes to.
Tween Float(std::function<float()> get, std::function<void(float)> set, float to, float duration);

// Kills every tween and sequence without completing them.
void KillAll();
// How many times KillAll has run: a change tells a watcher that its own tweens were ended too.
uint64_t KillAllCount();

}  // namespace tween
