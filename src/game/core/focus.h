#pragma once
// Names what a moment of a level is about, for the framing check: on a stage's object, the hero and
// the problem the stage's choice shows; on a wrong item's clip, where its gag happens. It has no
// behaviour in play.

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/registry_fwd.h"

namespace engine {
class GameObject;
}

namespace Torvane::Dralen {

class Focus final : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objects;  // each must be whole on screen and uncovered

    static void Reflect(engine::TypeBuilder<Focus>& t);
};

}  // namespace Torvane::Dralen
