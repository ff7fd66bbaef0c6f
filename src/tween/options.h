#pragma once
// How a tween repeats and how a rotation tween turns.

namespace tween {

enum class LoopType : unsigned char {
    Restart,      // every cycle starts again from the start values
    Yoyo,         // every other cycle plays backwards
    Incremental,  // every cycle continues from where the previous one ended
};

enum class RotateMode : unsigned char {
    Shortest,   // turns each axis the short way, never more than half a turn
    Beyond360,  // turns by the full difference, any number of turns
};

}  // namespace tween
