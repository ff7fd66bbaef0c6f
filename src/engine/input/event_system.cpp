/*
 * Follows one pointer press at a time from down to up and decides whether it was a tap or a drag.
 * The press remembers what lay under the finger when it began; moves and the release are judged
 * against that record, and events without a press are ignored. Hit tests collect the UI afresh
 * into one shared frame. The tap functions meant for a given object or point run through the same
 * press and release path as real input, so they meet the same obstacles.
 */
#include "engine/input/event_system.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/input/raycaster.h"
#include "engine/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_helper.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_geometry.h"
#include "engine/world.h"

namespace engine {
namespace {

// The nearest component of type T on the object or above it.
template <class T>
T* InParents(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

// The walk starts at the object itself, so an object counts as within itself.
bool IsWithin(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// At a height of 1080 this is 10.8 pixels; at 600 the 1% would be 6, so the minimum of 8 applies.
float EventSystem::DragThreshold() { return std::max(8.0f, 0.01f * static_cast<float>(Screen::height)); }

void EventSystem::Handle(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown: return PointerDown(event.position);
        case InputEvent::Kind::PointerMove: return PointerMove(event.position);
        case InputEvent::Kind::PointerUp: PointerUp(event.position); return;
        case InputEvent::Kind::Key:
            if (keyHandler_) keyHandler_(event.key);
            return;
        case InputEvent::Kind::Quit:
        case InputEvent::Kind::Hidden: return;
    }
}

GameObject* EventSystem::Raycast(Vec2 screen) {
    CollectUi(world_, frame_);
    return RaycastUi(frame_, screen);
}

void EventSystem::PointerDown(Vec2 screen) {
    GameObject* hit = Raycast(screen);
    ScrollRect* scroll = InParents<ScrollRect>(hit);
    PointerHelper* pointer = InParents<PointerHelper>(hit);
    // A helper that is disabled or not interactable at the press is dropped for the whole press,
    // even if it becomes usable before the release.
    if (pointer && !(pointer->isActiveAndEnabled() && CanvasGroup::Interactable(pointer->gameObject()))) pointer = nullptr;
    // Only the nearest scroll view is considered: if it does not scroll vertically, an outer one
    // is not tried.
    press_ = Press{screen, InParents<Button>(hit), scroll && scroll->vertical ? scroll : nullptr, pointer};
    if (pointer) pointer->FingerDown(screen);
}

void EventSystem::PointerMove(Vec2 screen) {
    if (!press_) return;
    if (PointerHelper* pointer = press_->pointer.Get()) pointer->FingerMove(screen);
    if (!press_->moved && Distance(screen, press_->start) > DragThreshold()) {
        // Never set back during the press, so a finger that wanders off and returns to its start
        // does not tap.
        press_->moved = true;
        if (ScrollRect* scroll = press_->scroll.Get()) {
            // The drag begins at the press point, not at the current one, and the same event then
            // goes on to Drag with the current position.
            scroll->BeginDrag(press_->start);
            // The scroll view has the last word: if it reports no drag after BeginDrag, later
            // moves do not reach it.
            press_->dragging = scroll->dragging();
        }
    }
    if (press_->dragging)
        if (ScrollRect* scroll = press_->scroll.Get()) scroll->Drag(screen);
}

TapResult EventSystem::PointerUp(Vec2 screen) {
    if (!press_) return {};
    const Press press = *press_;
    // Cleared before the hooks below run, so the press is over on every return path and a hook
    // that feeds new input starts from a clean state.
    press_.reset();
    if (PointerHelper* pointer = press.pointer.Get()) pointer->FingerUp(screen);
    if (press.dragging) {
        if (ScrollRect* scroll = press.scroll.Get()) scroll->EndDrag();
        return {};
    }
    // The distance is measured again because a release can arrive far away with no move event in
    // between.
    if (press.moved || Distance(screen, press.start) > DragThreshold()) return {};
    TapResult result;
    GameObject* hit = Raycast(screen);
    result.hit = hit;
    Button* button = InParents<Button>(hit);
    // The release must land on the button the press began on; sliding from one button to its
    // neighbour within the threshold presses neither. The hit is still reported.
    if (!button || button != press.button.Get()) return result;
    result.button = button;
    // A button that fails these checks is still returned in the result, with pressed left false.
    if (button->interactable && button->isActiveAndEnabled() && CanvasGroup::Interactable(button->gameObject())) {
        result.pressed = true;
        button->Press();
    }
    return result;
}

// Both ends share one point, so the distance is 0 and the threshold cannot turn it into a drag.
// Any press already in progress is replaced.
TapResult EventSystem::TapAt(Vec2 screen) {
    PointerDown(screen);
    return PointerUp(screen);
}

std::optional<Vec2> EventSystem::TapPoint(GameObject& target, std::string& why) {
    if (!target.activeInHierarchy()) {
        why = fmt::format("{} is not active", target.Path());
        return std::nullopt;
    }
    const auto placement = PlacementOf(target);
    if (!placement) {
        why = fmt::format("{} is not under a canvas", target.Path());
        return std::nullopt;
    }
    const Rect& r = placement->rect;
    // The centre is taken in the rectangle's own coordinates and then mapped to the screen, so the
    // result holds under the placement's transform.
    const Vec2 centre = placement->toScreen.Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    if (!Rect{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}.Contains(centre)) {
        why = fmt::format("{} is off screen at ({:.0f}, {:.0f})", target.Path(), centre.x, centre.y);
        return std::nullopt;
    }
    return centre;
}

// Runs the hit test without a press, so no hook or click is triggered. A hit on a descendant, such
// as a label inside a button, counts as reaching the target.
std::string EventSystem::Unreachable(GameObject& target) {
    std::string why;
    const auto centre = TapPoint(target, why);
    if (!centre) return why;
    const GameObject* hit = Raycast(*centre);
    if (hit && IsWithin(*hit, target)) return {};
    return hit ? fmt::format("a tap on {} at ({:.0f}, {:.0f}) would hit {}", target.Path(), centre->x, centre->y, hit->Path())
               : fmt::format("a tap on {} at ({:.0f}, {:.0f}) would hit nothing", target.Path(), centre->x, centre->y);
}

TapResult EventSystem::Tap(GameObject& target) {
    TapResult result;
    const auto centre = TapPoint(target, result.error);
    if (!centre) return result;
    // The finger lands on whatever is on top there, as a player's would.
    result = TapAt(*centre);
    const GameObject* hit = result.hit.Get();
    // The click has already run by now and may have removed or moved the object that was hit; the
    // button's own object is then a second way to recognise the target.
    const bool onTarget = (hit && IsWithin(*hit, target)) || (result.button && &result.button->gameObject() == &target);
    if (!onTarget)
        result.error =
            hit ? fmt::format("the tap on {} at ({:.0f}, {:.0f}) hit {} instead", target.Path(), centre->x, centre->y, hit->Path())
                : fmt::format("the tap on {} at ({:.0f}, {:.0f}) hit nothing", target.Path(), centre->x, centre->y);
    return result;
}

}  // namespace engine
