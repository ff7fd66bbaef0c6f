#pragma once
// Clips the drawing and the taps of a UI subtree to this object's rectangle (the viewport of a scroll view).

#include "engine/component.h"
#include "engine/registry_fwd.h"

namespace engine {

class RectMask2D final : public Component {
public:
    static void Reflect(TypeBuilder<RectMask2D>&) {}
};

}  // namespace engine
