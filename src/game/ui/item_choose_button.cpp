/*
 * Gives a choice button its untouched look in Start, then handles a single tap. The tap claims the
 * popup's isClick, lights the highlight and starts the item's clip through eventStartCall.
 * OnChooseFail and OnChooseSuccess add the mark for the outcome afterwards.
 */
#include "game/ui/item_choose_button.h"

#include "engine/codecs.h"
#include "game/audio/sound_controller.h"
#include "game/core/clip_controller.h"
#include "game/ui/choose_stage_popup.h"
#include "game/util/comfort.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

void ItemChooseButton::Start() {
    if (maskBlur) maskBlur->SetActive(false);
    if (FailCollect) FailCollect->SetActive(false);
    if (SuccessCollect) SuccessCollect->SetActive(false);
    if (imageCurent) {
        imageCurent->sprite = chooseItem.spriteItem;
        // Follows the sprite, since the native size is taken from it.
        imageCurent->SetNativeSize();
    }
}

void ItemChooseButton::OnButtonClick() {
    if (!currentPopup || currentPopup->isClick) return;
    // Claimed before anything plays, so a second tap on a button of this popup returns at the
    // check above.
    currentPopup->isClick = true;
    if (maskBlur) {
        maskBlur->SetActive(true);
        // It pops on, so the choice reads as taken before the clip tells how it went.
        maskBlur->transform().SetLocalScale({Comfort::ReducedMotion() ? 1 : 1.3f, Comfort::ReducedMotion() ? 1 : 1.3f, 1});
        // With reduced motion the scale already stands at 1, so this tween moves nothing.
        tween::LocalScale(maskBlur->transform(), {1, 1, 1}, 0.3f).SetEase(tween::Ease::OutBack);
    }
    Comfort::Buzz(Comfort::kPickBuzzMs);
    if (SoundController::instance) SoundController::instance->PlayRandomSfx(chosenSound, 1.0f);
    if (chooseItem.clipControl) chooseItem.clipControl->eventStartCall.Invoke();
}

void ItemChooseButton::OnChooseFail() {
    if (FailCollect) FailCollect->SetActive(true);
}

void ItemChooseButton::OnChooseSuccess() {
    if (SuccessCollect) SuccessCollect->SetActive(true);
}

void ItemChooseButton::Reflect(engine::TypeBuilder<ItemChooseButton>& t) {
    // ID, chooseItem and currentPopup are not listed, so code has to fill them in, chooseItem
    // before Start reads it.
    t.Field("imageCurent", &ItemChooseButton::imageCurent)
        .Field("maskBlur", &ItemChooseButton::maskBlur)
        .Field("FailCollect", &ItemChooseButton::FailCollect)
        .Field("SuccessCollect", &ItemChooseButton::SuccessCollect)
        .Field("chosenSound", &ItemChooseButton::chosenSound)
        .Method("OnButtonClick", &ItemChooseButton::OnButtonClick);
}

}  // namespace Torvane::Dralen
