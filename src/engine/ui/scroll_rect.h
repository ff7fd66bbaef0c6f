#pragma once
// A vertical scroll view: its content moves inside a viewport when dragged or flicked, clamped at the ends.
// The content's top starts level with the viewport's top; scrolling moves the content's anchored y.

#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/registry_fwd.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;      // null: this object's own rectangle
    bool vertical = true;             // off: drags leave the content where it is
    bool inertia = true;              // the content keeps moving after a flick
    float decelerationRate = 0.135f;  // fraction of a flick's speed left after one second

    ScrollRect() { WantUpdates(); }

    // 1 shows the top of the content, 0 its bottom; 1 when the content fits in the viewport.
    float verticalNormalizedPosition() const;
    // Moves the content to a position (clamped to 0..1) and stops any flick.
    void SetVerticalNormalizedPosition(float position);
    // Speed of the content in viewport units per second, positive when it moves up.
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    // A drag by a pointer, in screen pixels; the event system calls these.
    void BeginDrag(Vec2 screen);
    void Drag(Vec2 screen);
    void EndDrag();

    static void Reflect(TypeBuilder<ScrollRect>& t);

protected:
    // Measures the drag speed, or moves and slows a flick, on the frame's real time step.
    void Update() override;

private:
    // Where the content sits: how far its top is above the viewport's top, in viewport units.
    struct Span {
        float offset;        // 0: the top of the content shows
        float range;         // the largest offset: content height beyond the viewport's
        float unitsPerStep;  // viewport units the content moves per unit of its anchored y
    };
    std::optional<Span> Measure() const;
    // Moves the content to `offset`, clamped to the span; returns the offset it reached.
    float MoveTo(const Span& span, float offset);

    bool dragging_ = false;
    Vec2 dragStart_;
    float dragStartOffset_ = 0;
    float previousOffset_ = 0;
    float velocity_ = 0;
};

}  // namespace engine
