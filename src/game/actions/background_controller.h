#pragma once
// Marks a level's background object. It has no fields and no behaviour, and nothing looks for it;
// it exists so level files that carry it still load.

#include "engine/component.h"
#include "engine/registry_fwd.h"

namespace Torvane::Dralen {

class BackgroundController final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BackgroundController>&) {}
};

}  // namespace Torvane::Dralen
