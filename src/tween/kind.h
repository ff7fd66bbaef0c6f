#pragma once
// Kinds of tween nodes.

namespace tween {

// What a node drives.
enum class Kind : unsigned char {
    Sequence,
    Callback,
    Float,
    LocalMove,
    LocalMoveAxis,
    WorldY,
    LocalScale,
    Rotate,
    LocalJump,
    Shake,
    SpriteAlpha,
    ImageAlpha,
    TextAlpha,
    GroupAlpha,
    FillAmount,
    OrthoSize,
};

// How a plain leaf's value reaches its target; kinds that write the same way share one.
enum class PlainWrite : unsigned char {
    Setter,  // a Float leaf's setter
    Scalar,  // a float field of the target (alphas, fill, camera size)
    LocalPosition,
    LocalAxis,  // one axis of the local position
    WorldY,
    LocalScale,
    Rotation,
    None,  // not a plain leaf
};
inline constexpr int kPlainWriteCount = static_cast<int>(PlainWrite::None);

}  // namespace tween
