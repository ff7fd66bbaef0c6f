#pragma once
// Kinds of tween nodes.

namespace tween {

// What a node drives.
enum class Kind : unsigned char {
    Sequence, Callback,
    Float, LocalMove, LocalMoveAxis, WorldY, LocalScale, Rotate, LocalJump, Shake,
    SpriteAlpha, ImageAlpha, TextAlpha, GroupAlpha, FillAmount, OrthoSize,
};

}  // namespace tween
