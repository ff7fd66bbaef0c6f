/*
 * Writes the screen's measures to JSON, then walks the world's buttons and adds those that pass a
 * chain of tests. A button is first checked for its state, then placed in screen pixels, then
 * clipped by the masks above it, and is left out at the first test it fails.
 */
#include "app/screen_dump.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "engine/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"
#include "engine/world.h"

namespace app {
namespace {

nlohmann::ordered_json RectJson(const engine::Rect& r) { return {r.x, r.y, r.width, r.height}; }
nlohmann::ordered_json InsetsJson(const engine::Insets& i) { return {i.top, i.bottom, i.left, i.right}; }

// The part of `rect` that the masks above `object` let show; empty when none does.
engine::Rect Visible(engine::GameObject& object, engine::Rect rect) {
    // Starts at the parent, so a mask on the object itself does not clip it.
    for (engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
        auto* mask = t->gameObject().GetComponent<engine::RectMask2D>();
        auto* maskRect = mask ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        const auto clip = maskRect ? engine::ScreenRect(*maskRect) : std::nullopt;
        if (!clip) continue;
        const float x0 = std::max(rect.x, clip->x), y0 = std::max(rect.y, clip->y);
        const float x1 = std::min(rect.x + rect.width, clip->x + clip->width), y1 = std::min(rect.y + rect.height, clip->y + clip->height);
        // A rect {0, 100, 200, 100} under a clip {0, 150, 400, 300} becomes {0, 150, 200, 50}.
        // Where the two do not overlap the differences are negative and become 0, and further
        // masks cannot make the area grow again.
        rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return rect;
}

// Names from the root down, joined by "/"; siblings with the same name get the same path.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

}  // namespace

nlohmann::ordered_json BuildScreenDump(const engine::World& world) {
    using engine::Screen;
    nlohmann::ordered_json out;
    out["size"] = {Screen::width, Screen::height};
    out["surface"] = {Screen::surfaceWidth, Screen::surfaceHeight};
    out["columnX"] = Screen::columnX;
    out["dpi"] = Screen::dpi;
    out["safeArea"] = InsetsJson(Screen::safeArea);
    out["covered"] = InsetsJson(Screen::covered);
    out["safeRect"] = RectJson(Screen::SafeRect());
    // A control counts while it shows and takes taps: active, interactable, not faded out.
    nlohmann::ordered_json controls = nlohmann::ordered_json::array();
    for (engine::Button* button : world.FindAll<engine::Button>()) {
        engine::GameObject& object = button->gameObject();
        if (!object.activeInHierarchy() || !button->interactable || engine::CanvasGroup::EffectiveAlpha(object) <= 0.01f ||
            !engine::CanvasGroup::BlocksRaycasts(object))
            continue;
        const auto placement = engine::PlacementOf(object);
        if (!placement) continue;
        // Mapped to the screen before clipping, because the masks' rectangles are in screen space
        // too.
        const engine::Rect rect = placement->toScreen.MapBounds(placement->rect);
        const engine::Rect visible = Visible(object, rect);
        if (visible.width <= 0 || visible.height <= 0) continue;  // scrolled out of its view
        // "rect" stays the whole control even when a mask hides part of it.
        controls.push_back({{"path", PathOf(object)}, {"rect", RectJson(rect)}, {"visible", RectJson(visible)}});
    }
    // Created as an array above, so it is written as [] and not null when no button passes.
    out["controls"] = controls;
    return out;
}

}  // namespace app
