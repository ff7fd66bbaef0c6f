#pragma once
// Marks the moment a wrong item's gag is at its funniest: its level calls Take from the gag's own
// chain, and the album's still is that frame instead of the gag's last one.

#include "engine/component.h"
#include "engine/registry_fwd.h"

namespace Torvane::Dralen {

// On the wrong item's clip object, under its stage.
class GagStill final : public engine::Component {
public:
    // Asks for the still now, unless one is kept already or this is the album's replay of the gag.
    void Take();

    static void Reflect(engine::TypeBuilder<GagStill>& t);
};

}  // namespace Torvane::Dralen
