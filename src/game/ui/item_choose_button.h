#pragma once
// One choice button of the choose-stage popup: shows its item's picture and plays the item's clip on
// the first tap of a showing; the chosen card lights up with a pop and a sparkle sound, whether the
// item turns out right or wrong.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/registry_fwd.h"
#include "engine/ui/image.h"
#include "game/core/choose_item.h"

namespace Torvane::Dralen {

class ChooseStagePopup;

class ItemChooseButton final : public engine::Component {
public:
    int ID = 0;  // the item's index in its stage's list
    ChooseItem chooseItem;
    engine::Ref<ChooseStagePopup> currentPopup;   // its isClick allows one choice per showing
    engine::Ref<engine::Image> imageCurent;       // shows the item's picture
    engine::Ref<engine::GameObject> maskBlur;     // shown once tapped: the chosen card's highlight
    engine::Ref<engine::GameObject> FailCollect;  // shown when the item turned out wrong
    engine::Ref<engine::GameObject> SuccessCollect;
    std::shared_ptr<const engine::AudioClip> chosenSound;  // played with the highlight

    // The tap handler: ignored once a choice was made in this showing.
    void OnButtonClick();
    void OnChooseFail();
    void OnChooseSuccess();

    static void Reflect(engine::TypeBuilder<ItemChooseButton>& t);

protected:
    void Start() override;
};

}  // namespace Torvane::Dralen
