#pragma once
// The game's keys: Space or Enter starts play, 1-9 choose an item, Escape closes the topmost popup
// or, on the menu, quits. The window and scripts press keys through the same path.

#include <functional>
#include <string>

namespace engine {
class EventSystem;
}

namespace app {

class KeyboardControls {
public:
    // `quit` is called when Escape is pressed on the menu with nothing open.
    KeyboardControls(engine::EventSystem& events, std::function<void()> quit) : events_(events), quit_(std::move(quit)) {}

    // Acts on one key name ("space", "return", "escape", "1".."9"); other keys do nothing.
    void OnKey(const std::string& key);

private:
    void Choose(int index);
    void Escape();

    engine::EventSystem& events_;
    std::function<void()> quit_;
};

}  // namespace app
