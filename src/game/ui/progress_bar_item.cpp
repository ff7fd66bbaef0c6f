/*
 * Swaps the picture of one progress bar cell for the state it is given; the state itself is not
 * stored, only the sprite put on the image.
 */
#include "game/ui/progress_bar_item.h"

#include "engine/codecs.h"

namespace Torvane::Dralen {

void ProgressBarItem::OnChangeValue(ProgressBarItemType type) {
    // Stays null for a number outside the enum, which the check after the switch relies on.
    const std::shared_ptr<const engine::Sprite>* sprite = nullptr;
    switch (type) {
        case ProgressBarItemType::Fail: sprite = &imageFail; break;
        case ProgressBarItemType::Pass: sprite = &imagePass; break;
        case ProgressBarItemType::Normal: sprite = &imageNormal; break;
    }
    if (sprite && image) image->sprite = *sprite;
}

void ProgressBarItem::Reflect(engine::TypeBuilder<ProgressBarItem>& t) {
    t.Field("imageNormal", &ProgressBarItem::imageNormal)
        .Field("imagePass", &ProgressBarItem::imagePass)
        .Field("imageFail", &ProgressBarItem::imageFail)
        .Field("image", &ProgressBarItem::image)
        .Field("id", &ProgressBarItem::id);
}

}  // namespace Torvane::Dralen
