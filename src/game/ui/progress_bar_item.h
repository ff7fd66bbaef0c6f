#pragma once
// One cell of the stage progress bar: shows whether its stage is ahead, passed or failed.

#include <memory>

#include "engine/component.h"
#include "engine/registry_fwd.h"
#include "engine/sprite.h"
#include "engine/ui/image.h"
#include "game/ui/progress_bar_item_type.h"

namespace Torvane::Dralen {

class ProgressBarItem final : public engine::Component {
public:
    std::shared_ptr<const engine::Sprite> imageNormal;
    std::shared_ptr<const engine::Sprite> imagePass;
    std::shared_ptr<const engine::Sprite> imageFail;
    engine::Ref<engine::Image> image;  // shows one of the three
    int id = 0;                        // 0-based index of the stage the cell stands for

    // Shows the picture of `type`; any other value leaves the image as it is.
    void OnChangeValue(ProgressBarItemType type);

    static void Reflect(engine::TypeBuilder<ProgressBarItem>& t);
};

}  // namespace Torvane::Dralen
