/*
 * Turns SDL events into the engine's input events. A left-button press or a finger's touch claims
 * the pointer, moves count only while that claim holds, and the matching release ends it. The
 * claim is kept in mouseDown_ and finger_ between calls, so events must be passed in the order
 * they arrive. Events that mean nothing to the game give an empty result.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>
#include <cctype>

namespace sdl {

std::string KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE: return "space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "return";
        case SDLK_ESCAPE: return "escape";
        case SDLK_BACKQUOTE: return "backquote";
        default: break;
    }
    if (key >= SDLK_1 && key <= SDLK_9) return std::string(1, static_cast<char>('1' + (key - SDLK_1)));
    // The keypad codes 1 to 9 are consecutive, so the offset gives the digit: SDLK_KP_3 is 2 past
    // SDLK_KP_1, and '1' + 2 is '3'.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
    std::string name = SDL_GetKeyName(key);
    // Taken as unsigned char because std::tolower is undefined for negative values, which bytes of
    // a non-ASCII name can be.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::optional<engine::InputEvent> PointerTracker::Translate(const SDL_Event& e, engine::Vec2 surface, float columnX) {
    using Kind = engine::InputEvent::Kind;
    const auto mouse = [&](Kind kind, int x, int y) {
        return engine::InputEvent{kind, {static_cast<float>(x) - columnX, static_cast<float>(y)}, ""};
    };
    // Finger positions are fractions of the surface: x 0.5 on a surface 800 wide, with the column
    // starting at 100, gives 300.
    const auto touch = [&](Kind kind) {
        return engine::InputEvent{kind, {e.tfinger.x * surface.x - columnX, e.tfinger.y * surface.y}, ""};
    };
    switch (e.type) {
        case SDL_QUIT: return engine::InputEvent{Kind::Quit, {}, ""};
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_HIDDEN && e.window.event != SDL_WINDOWEVENT_MINIMIZED) return std::nullopt;
            return engine::InputEvent{Kind::Hidden, {}, ""};
        case SDL_KEYDOWN:
            // A held key is reported once, at its first press.
            if (e.key.repeat) return std::nullopt;
            return engine::InputEvent{Kind::Key, {}, KeyName(e.key.keysym.sym)};
        // Touches also arrive as synthetic mouse events; the finger events are the ones used.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) return std::nullopt;
            mouseDown_ = true;
            return mouse(Kind::PointerDown, e.button.x, e.button.y);
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return std::nullopt;
            return mouse(Kind::PointerMove, e.motion.x, e.motion.y);
        case SDL_MOUSEBUTTONUP:
            // Without the mouseDown_ test, releasing a press that was ignored during a touch would
            // send a PointerUp with no PointerDown before it.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return std::nullopt;
            mouseDown_ = false;
            return mouse(Kind::PointerUp, e.button.x, e.button.y);
        case SDL_FINGERDOWN:
            if (finger_ || mouseDown_) return std::nullopt;
            finger_ = e.tfinger.fingerId;
            return touch(Kind::PointerDown);
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so this also drops motion when no finger holds the
            // pointer.
            if (finger_ != e.tfinger.fingerId) return std::nullopt;
            return touch(Kind::PointerMove);
        case SDL_FINGERUP:
            if (finger_ != e.tfinger.fingerId) return std::nullopt;
            finger_.reset();
            return touch(Kind::PointerUp);
        default: return std::nullopt;
    }
}

}  // namespace sdl
