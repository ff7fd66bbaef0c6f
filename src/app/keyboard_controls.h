#pragma once
// The game's keys: Space starts play, 1-9 choose an item, Enter presses the topmost popup's main
// button and Escape takes its way out; in play with nothing open Escape pauses, and on the menu it
// quits. The window and scripts press keys through the same path.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class EventSystem;
class GameObject;
}  // namespace engine

namespace Torvane::Dralen {
class Popup;
}

namespace app {

class KeyboardControls {
public:
    // `quit` is called when Escape is pressed on the menu with nothing open.
    KeyboardControls(engine::EventSystem& events, std::function<void()> quit) : events_(events), quit_(std::move(quit)) {}

    // Acts on one key name ("space", "return", "escape", "1".."9"); other keys do nothing.
    void OnKey(const std::string& key);
    // The game went out of sight: in play it pauses, as Escape would.
    void OnHidden();
    // Once a frame: a digit pressed while the choices were still growing in is taken once they can be tapped.
    void Update();

private:
    // Enter (`enter`) or Escape on the open popup `name`.
    void Answer(std::string_view name, Torvane::Dralen::Popup& popup, bool enter);
    // Taps the object like a finger would, when it is on screen; false when it is not there.
    bool TapIfShown(engine::GameObject* object);
    // True when the choice was tapped or can never be (the choices are gone).
    bool TryChoose(int index);
    void Escape();
    // Opens the pause when in play; false elsewhere.
    bool PauseInPlay();

    engine::EventSystem& events_;
    std::function<void()> quit_;
    std::optional<int> pendingChoice_;  // 0-based item of a digit waiting for the choices to grow in
};

}  // namespace app
