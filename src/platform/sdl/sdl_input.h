#pragma once
// SDL events as the engine's input events: the mouse's left button and the first finger are the
// pointer, in screen pixels; keys by name.

#include <SDL2/SDL.h>

#include <optional>
#include <string>

#include "engine/input_event.h"

namespace sdl {

// The engine's name of a key: "space", "return", "escape", "1".."9" (keypad too), else SDL's name in lower case.
std::string KeyName(SDL_Keycode key);

class PointerTracker {
public:
    // The input event an SDL event stands for, if any, with pointer positions in the game's column.
    // Mouse positions arrive in surface pixels (the renderer's logical size maps them); `surface` is the
    // surface's size, for touch positions given as fractions; the column starts `columnX` pixels in.
    std::optional<engine::InputEvent> Translate(const SDL_Event& event, engine::Vec2 surface, float columnX);

private:
    bool mouseDown_ = false;
    std::optional<SDL_FingerID> finger_;  // the finger that is the pointer
};

}  // namespace sdl
