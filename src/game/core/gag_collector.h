#pragma once
// Keeps each wrong item's gag for the fail album once it has played to its end in real play.

#include "engine/component.h"
#include "engine/registry_fwd.h"

namespace Torvane::Dralen {

class GagCollector final : public engine::Component {
public:
    // Bus: the item at `itemIndex` of the current stage has failed, its clip played out.
    void OnChooseFailItem(int itemIndex);

    static void Reflect(engine::TypeBuilder<GagCollector>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Torvane::Dralen
