#pragma once
// What a tween node drives.

namespace tween {

enum class Kind : unsigned char {
    Sequence, Callback,
    Float, LocalMove, LocalMoveAxis, WorldY, LocalScale, Rotate, LocalJump, Shake,
    SpriteAlpha, ImageAlpha, TextAlpha, GroupAlpha, FillAmount, OrthoSize,
};

}  // namespace tween
