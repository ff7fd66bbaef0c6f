#pragma once
// Turns input events into taps, drags and key presses. A press released within a small distance is a
// tap on the button of the topmost control under it; a press that moves further drags the scroll
// view under it instead. Canvas groups that are not interactable swallow the tap.

#include <functional>
#include <optional>
#include <string>

#include "engine/input_event.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class Button;
class PointerHelper;
class GameObject;
class ScrollRect;
class World;

struct TapResult {
    Ref<GameObject> hit;   // the topmost control under the point, or null
    Ref<Button> button;    // the button that control belongs to, or null
    bool pressed = false;  // the button was interactable and ran its onClick
    std::string error;     // Tap(target): why the target was not the one tapped; empty when it was
};

class EventSystem {
public:
    explicit EventSystem(World& world) : world_(world) {}

    // Feeds one event: pointer events become taps or drags, keys go to the key handler.
    void Handle(const InputEvent& event);
    // Called with the name of each key pressed ("space", "return", "escape", "1".."9", ...).
    void SetKeyHandler(std::function<void(const std::string& key)> handler) { keyHandler_ = std::move(handler); }

    // The topmost control under a screen pixel, with the UI laid out as it is now.
    GameObject* Raycast(Vec2 screen);
    // A press and release at a screen pixel at once.
    TapResult TapAt(Vec2 screen);
    // A tap at the centre of the object's rectangle, through the same hit test: a control covered by
    // another is not reached, and `error` says what was hit instead.
    TapResult Tap(GameObject& target);
    // Why a tap on the object would not reach it now (inactive, off screen, covered, too small to
    // hit); empty when it would.
    std::string Unreachable(GameObject& target);

    // Pixels a press may travel and still count as a tap: 1% of the screen height, at least 8.
    static float DragThreshold();

private:
    struct Press {
        Vec2 start;
        Ref<Button> button;
        Ref<ScrollRect> scroll;
        Ref<PointerHelper> pointer;  // follows the whole press, drags included
        bool moved = false;          // travelled past the threshold
        bool dragging = false;       // the scroll view follows it
    };
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    TapResult PointerUp(Vec2 screen);
    // The centre of `target` on screen, or nothing with `why` filled (inactive, no canvas, off screen).
    std::optional<Vec2> TapPoint(GameObject& target, std::string& why);

    World& world_;
    UiFrame frame_;
    std::optional<Press> press_;
    std::function<void(const std::string&)> keyHandler_;
};

}  // namespace engine
