/*
 * Scrolls by changing the content's anchored y, measuring where it sits from current placements
 * instead of trusting a stored offset. Measure produces the Span that MoveTo clamps against. While
 * a drag lasts, Drag moves the content and Update derives a speed from that movement; afterwards
 * Update spends the speed. previousOffset_ is the offset against which the next frame's speed is
 * measured.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/codecs.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"
#include "engine/world.h"

namespace engine {
namespace {

// Below this speed (viewport units per second) a flick has ended.
constexpr float kRestSpeed = 1;
// How quickly the measured drag speed follows the pointer (per second).
constexpr float kSpeedFollow = 10;

}  // namespace

std::optional<ScrollRect::Span> ScrollRect::Measure() const {
    RectTransform* c = content.Get();
    if (!c) return std::nullopt;
    Transform* contentParent = c->transform().parent();
    GameObject& view = viewport ? viewport->gameObject() : gameObject();
    const auto viewPlacement = PlacementOf(view);
    const auto contentPlacement = PlacementOf(c->gameObject());
    const auto parentPlacement = contentParent ? PlacementOf(contentParent->gameObject()) : std::nullopt;
    if (!viewPlacement || !contentPlacement || !parentPlacement) return std::nullopt;
    // A viewport squashed to nothing has no inverse; with no measurement, callers leave the
    // content where it is.
    const auto fromScreen = viewPlacement->toScreen.Inverse();
    if (!fromScreen) return std::nullopt;
    const Rect bounds = (*fromScreen * contentPlacement->toScreen).MapBounds(contentPlacement->rect);
    // Anchored y is in the content parent's units, so this converts one of them to viewport units:
    // a parent drawn at half the viewport's scale gives 0.5. MoveTo divides by it, hence the check
    // for values near zero.
    const float step = (*fromScreen * parentPlacement->toScreen).ApplyVector({0, 1}).y;
    if (std::abs(step) < 1e-6f) return std::nullopt;
    const Rect& v = viewPlacement->rect;
    // Content 500 high in a viewport of 300, raised by 50, gives offset 50 and range 200.
    return Span{bounds.y + bounds.height - (v.y + v.height), std::max(0.0f, bounds.height - v.height), step};
}

float ScrollRect::MoveTo(const Span& span, float offset) {
    offset = std::clamp(offset, 0.0f, span.range);
    if (offset != span.offset) {
        const Vec2 at = content->anchoredPosition();
        // Relative to the span's offset, so the span must be measured after the last move. Going
        // from 0 to 50 at 0.5 units per step adds 100 to y.
        content->SetAnchoredPosition({at.x, at.y + (offset - span.offset) / span.unitsPerStep});
    }
    return offset;
}

float ScrollRect::verticalNormalizedPosition() const {
    const auto span = Measure();
    if (!span || span->range <= 0) return 1;
    return 1 - span->offset / span->range;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    velocity_ = 0;
    // Recording the new offset keeps a jump during a drag from being measured as speed.
    if (const auto span = Measure()) previousOffset_ = MoveTo(*span, (1 - Clamp01(position)) * span->range);
}

void ScrollRect::BeginDrag(Vec2 screen) {
    const auto span = Measure();
    if (!vertical || !span) return;
    dragging_ = true;
    dragStart_ = screen;
    dragStartOffset_ = previousOffset_ = span->offset;
    velocity_ = 0;
}

// Works from where the drag began, not from the last event, so a pointer that overshoots an end
// has to come back over the excess before the content moves again.
void ScrollRect::Drag(Vec2 screen) {
    if (!dragging_) return;
    GameObject& view = viewport ? viewport->gameObject() : gameObject();
    const auto viewPlacement = PlacementOf(view);
    const auto span = Measure();
    if (!viewPlacement || !span) return;
    const auto fromScreen = viewPlacement->toScreen.Inverse();
    if (!fromScreen) return;
    // The content follows the pointer: a pointer moving up the screen raises it.
    MoveTo(*span, dragStartOffset_ + fromScreen->ApplyVector(screen - dragStart_).y);
}

void ScrollRect::EndDrag() {
    dragging_ = false;
    if (!inertia) velocity_ = 0;
}

void ScrollRect::Update() {
    const float dt = world().time().unscaledDeltaTime;
    const auto span = Measure();
    if (!span || dt <= 0) return;
    if (dragging_) {
        const float measured = (span->offset - previousOffset_) / dt;
        // Smooths the speed: at dt 0.02 the weight is 0.2, so a measured 100 takes it from 0 to
        // 20. The cap at 1 stops a long frame from overshooting the measurement.
        velocity_ += (measured - velocity_) * std::min(1.0f, dt * kSpeedFollow);
        previousOffset_ = span->offset;
        return;
    }
    const float wanted = span->offset + velocity_ * dt;
    const float reached = MoveTo(*span, wanted);
    // Raising to dt makes the slowdown independent of frame rate.
    velocity_ *= std::pow(decelerationRate, dt);
    // A different offset from the one asked for means an end was hit, which stops the flick.
    if (reached != wanted || std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    previousOffset_ = reached;
}

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("vertical", &ScrollRect::vertical)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

}  // namespace engine
