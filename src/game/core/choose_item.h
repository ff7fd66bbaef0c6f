#pragma once
// One choice of a stage: the clip it plays and the picture on its button.

#include <memory>

#include "engine/object.h"
#include "engine/registry_fwd.h"
#include "engine/sprite.h"

namespace Torvane::Dralen {

class ClipController;

struct ChooseItem {
    engine::Ref<ClipController> clipControl;           // plays when the item is chosen
    std::shared_ptr<const engine::Sprite> spriteItem;  // the button's picture

    static void Reflect(engine::RecordBuilder<ChooseItem>& r);
};

}  // namespace Torvane::Dralen
