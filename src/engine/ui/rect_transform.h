#pragma once
// Layout of a UI object inside its parent's rectangle: anchors, pivot, size.
// The anchored position is the object's local position (x, y): one value, two names.

#include "engine/component.h"
#include "engine/math.h"
#include "engine/registry_fwd.h"

namespace engine {

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent rectangle
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};    // fraction of this rectangle that sits at the anchored position
    Vec2 sizeDelta{100, 100};  // size beyond the anchors' span, in canvas units
    bool safeArea = false;     // anchors within the part of the parent inside the screen's safe rectangle

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // This rectangle in its parent's local space (x, y of the lower-left corner).
    Rect LocalRect(Rect parentRect) const;

    static void Reflect(TypeBuilder<RectTransform>& t);
};

}  // namespace engine
