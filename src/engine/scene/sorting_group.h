#pragma once
// Sorts a whole subtree of renderers as one unit, by its own sorting order.

#include "engine/component.h"
#include "engine/registry_fwd.h"

namespace engine {

class SortingGroup final : public Component {
public:
    int sortingOrder = 0;

    static void Reflect(TypeBuilder<SortingGroup>& t);
};

}  // namespace engine
