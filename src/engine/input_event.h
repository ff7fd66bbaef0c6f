#pragma once
// Input as the backends report it: pointer presses in screen pixels (origin top-left) and keys.

#include <string>

#include "engine/math.h"

namespace engine {

struct InputEvent {
    // Hidden: the game went out of sight (a hidden browser tab, a minimised window).
    enum class Kind { PointerDown, PointerMove, PointerUp, Key, Quit, Hidden };
    Kind kind = Kind::PointerDown;
    Vec2 position;    // pointer events
    std::string key;  // Key: "space", "return", "escape", "1".."9", ...
};

}  // namespace engine
