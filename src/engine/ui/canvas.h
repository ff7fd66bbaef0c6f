#pragma once
// Root of a UI tree drawn over the world; canvases draw in increasing sorting order.

#include "engine/component.h"
#include "engine/registry_fwd.h"

namespace engine {

class Canvas final : public Component {
public:
    int sortingOrder = 0;
    // A nested canvas with its own order instead of its parent canvas's.
    bool overrideSorting = false;

    static void Reflect(TypeBuilder<Canvas>& t);
};

}  // namespace engine
