/*
 * Turns a finger's landing, moves and lift into callbacks and a verdict on the press. FingerDown
 * fixes the start point and the pixel scale, later points can only raise the farthest distance,
 * and FingerUp judges that distance. Moves and lifts without a landing are ignored.
 */
#include "engine/ui/pointer_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/codecs.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

PointerHelper::Gesture PointerHelper::Judge(float farthest, float click, float drag) {
    // With the default thresholds of 20 and 40, a distance of 20 is a click, 30 and exactly 40 are
    // neither, and 41 is a drag.
    if (farthest > drag) return Gesture::Drag;
    if (farthest <= click) return Gesture::Click;
    return Gesture::None;
}

float PointerHelper::ToCanvas(float pixels) const { return pixels / pixelsPerUnit_; }

void PointerHelper::FingerDown(Vec2 screen) {
    // The outermost canvas's scale, so the control's own animation (a bounce) does not move the thresholds.
    GameObject* root = nullptr;
    for (Transform* t = &transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) root = &t->gameObject();
    const auto placement = root ? PlacementOf(*root) : std::nullopt;
    // Falls back to 1 without a canvas or with a zero scale, so ToCanvas never divides by zero.
    pixelsPerUnit_ = placement && placement->toScreen.ScaleY() > 0 ? placement->toScreen.ScaleY() : 1;
    start_ = screen;
    farthest_ = 0;
    down_ = true;
    onFingerDown.Invoke();
}

// Keeps the maximum, so a finger that strays past the click threshold and comes back is still no
// click.
void PointerHelper::Track(Vec2 screen) { farthest_ = std::max(farthest_, ToCanvas(std::hypot(screen.x - start_.x, screen.y - start_.y))); }

void PointerHelper::FingerMove(Vec2 screen) {
    if (down_) Track(screen);
}

PointerHelper::Gesture PointerHelper::FingerUp(Vec2 screen) {
    if (!down_) return Gesture::None;
    Track(screen);
    // Cleared before the callbacks run, so a second lift does nothing; farthest_ stays for
    // dragging().
    down_ = false;
    onFingerUp.Invoke();
    const Gesture gesture = Judge(farthest_, clickThreshold, dragThreshold);
    if (gesture == Gesture::Click) onPress.Invoke();
    return gesture;
}

void PointerHelper::Reflect(TypeBuilder<PointerHelper>& t) {
    t.Field("onPress", &PointerHelper::onPress)
        .Field("onFingerDown", &PointerHelper::onFingerDown)
        .Field("onFingerUp", &PointerHelper::onFingerUp)
        .Field("clickThreshold", &PointerHelper::clickThreshold)
        .Field("dragThreshold", &PointerHelper::dragThreshold);
}

}  // namespace engine
