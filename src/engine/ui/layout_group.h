#pragma once
// Places the active children of a UI object in a row or a column, each frame before drawing and hit testing.
// Children are pinned to the group's top-left corner and moved from there; a child's size is its
// sizeDelta unless the group controls it.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/registry_fwd.h"

namespace engine {

class RectTransform;

// Insets from the four edges of a rectangle, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void Reflect(RecordBuilder<RectOffset>& r);
};

class LayoutGroup : public Component {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

    float spacing = 0;   // canvas units between neighbours
    RectOffset padding;  // inset of the children from this rectangle's edges
    Alignment childAlignment = Alignment::UpperLeft;
    bool childControlWidth = false;   // the group sets the children's widths
    bool childControlHeight = false;  // the group sets the children's heights
    bool fitToContent = false;        // this object's length along the axis follows the children

    // True for a column, false for a row.
    virtual bool vertical() const = 0;
    // Moves (and, where controlled, sizes) the active children inside `rect`, this object's own rectangle.
    // A controlled length along the axis is an equal share; across it, the full inner size.
    void Arrange(const Rect& rect) const;
    // Padding, the active children's lengths and the spacing between them, along the axis.
    float ContentLength() const;
    // Sets the length of this object's rectangle along the axis to ContentLength(), given its parent's rectangle.
    void FitTo(const Rect& parentRect) const;

    static void Reflect(TypeBuilder<LayoutGroup>& t);
};

// Children side by side, left to right.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    bool vertical() const override { return false; }
    static void Reflect(TypeBuilder<HorizontalLayoutGroup>& t);
};

// Children one under another, top to bottom.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    bool vertical() const override { return true; }
    static void Reflect(TypeBuilder<VerticalLayoutGroup>& t);
};

// The active layout group on an object, or null.
LayoutGroup* ActiveLayoutGroup(const GameObject& object);

}  // namespace engine
