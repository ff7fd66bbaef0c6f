/*
 * Computes where UI objects land on screen by composing placements from the root canvas down.
 * RootCanvasPlacement gives the starting transform, PlaceChild adds one level, and PlacementOf
 * repeats that along an object's chain of parents. Placing is not read-only: layout groups met on
 * the way are fitted and arranged, which changes the objects' own layout values.
 */
#include "engine/ui/ui_geometry.h"

#include <algorithm>
#include <vector>

#include "engine/game_object.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float CanvasScale(const Canvas& canvas) {
    const auto* scaler = canvas.GetComponent<CanvasScaler>();
    // Every path returns a scale above zero, because callers divide by it.
    if (!scaler || Screen::width <= 0 || Screen::height <= 0) return 1;
    const float s = scaler->ScaleFactor(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    return s > 0 ? s : 1;
}

UiPlacement RootCanvasPlacement(const Canvas& canvas) {
    const float s = CanvasScale(canvas);
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    // The negative y scale turns y-up units into y-down pixels. On a 1000 by 2000 screen at scale
    // 2 the rectangle is {-250, -500, 500, 1000}, and its corner (250, 500) maps to pixel (1000,
    // 0), the top right.
    return {Affine2D{s, 0, 0, -s, w * 0.5f, h * 0.5f}, Rect{-w / (2 * s), -h / (2 * s), w / s, h / s}};
}

namespace {

// The part of a parent's rectangle inside the screen's safe rectangle, in the parent's units; the
// whole rectangle when the parent is squashed (a popup scaled to nothing as it opens).
Rect SafePart(const UiPlacement& parent) {
    const auto inverse = parent.toScreen.Inverse();
    if (!inverse) return parent.rect;
    const Rect safe = inverse->MapBounds(Screen::SafeRect());
    const Rect& r = parent.rect;
    const float x0 = std::max(r.x, safe.x), y0 = std::max(r.y, safe.y);
    const float x1 = std::min(r.x + r.width, safe.x + safe.width), y1 = std::min(r.y + r.height, safe.y + safe.height);
    // Clamped at zero, so a parent wholly outside the safe rectangle yields an empty size, not a
    // negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

UiPlacement PlaceChild(const UiPlacement& parent, GameObject& child) {
    Transform& t = child.transform();
    auto* rt = child.GetComponent<RectTransform>();
    if (!rt)
        return {parent.toScreen * Affine2D::Compose({t.localPosition().x, t.localPosition().y}, t.localEulerAngles(), t.localScale()),
                parent.rect};
    const Transform* p = t.parent();
    const Rect within = rt->safeArea ? SafePart(parent) : parent.rect;
    // Fitting comes before LocalRect, which has to see the new length.
    if (const LayoutGroup* g = ActiveLayoutGroup(child); g && !(p && ActiveLayoutGroup(p->gameObject()))) g->FitTo(within);
    const Rect r = rt->LocalRect(within);
    // The child's origin becomes its pivot, so rotation and scale turn around it. For r = {10, 20,
    // 100, 40} and a centred pivot, the origin is (60, 40) and the returned rectangle {-50, -20,
    // 100, 40}.
    const Vec2 pivotAt{r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y};
    return {parent.toScreen * Affine2D::Compose(pivotAt, t.localEulerAngles(), t.localScale()),
            Rect{-r.width * rt->pivot.x, -r.height * rt->pivot.y, r.width, r.height}};
}

std::optional<UiPlacement> PlacementOf(GameObject& object) {
    std::vector<GameObject*> chain;  // the object up to its root canvas
    GameObject* root = nullptr;
    for (Transform* t = &object.transform(); t; t = t->parent()) {
        chain.push_back(&t->gameObject());
        // No break here: the last match going up is the outermost canvas, and ancestors above it
        // are dropped from the chain below.
        if (t->gameObject().GetComponent<Canvas>()) root = &t->gameObject();
    }
    if (!root) return std::nullopt;
    while (chain.back() != root) chain.pop_back();
    UiPlacement placement = RootCanvasPlacement(*root->GetComponent<Canvas>());
    // Runs from the root's child down to the object: a chain of three visits 1, then 0, and a root
    // canvas alone visits nothing. Each parent is arranged before its child is placed, the same
    // order as in the frame's walk.
    for (size_t i = chain.size() - 1; i-- > 0;) {
        if (const LayoutGroup* g = ActiveLayoutGroup(*chain[i + 1])) g->Arrange(placement.rect);
        placement = PlaceChild(placement, *chain[i]);
    }
    return placement;
}

std::optional<Rect> ScreenRect(RectTransform& rect) {
    const auto placement = PlacementOf(rect.gameObject());
    if (!placement) return std::nullopt;
    return placement->toScreen.MapBounds(placement->rect);
}

void DriveRootCanvasTransform(Canvas& canvas) {
    const float s = CanvasScale(canvas);
    Transform& t = canvas.transform();
    t.SetPosition({static_cast<float>(Screen::width) * 0.5f, static_cast<float>(Screen::height) * 0.5f, 0});
    t.SetLocalScale({s, s, 1});
    t.SetLocalEulerAngles({});
    if (auto* rt = canvas.GetComponent<RectTransform>()) {
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        // Size times scale gives back the screen: 1000 by 2000 pixels at scale 2 is 500 by 1000
        // units.
        rt->sizeDelta = {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
    }
}

}  // namespace engine
