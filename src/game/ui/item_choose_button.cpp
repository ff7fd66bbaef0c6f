#include "game/ui/item_choose_button.h"

#include "engine/codecs.h"
#include "game/core/clip_controller.h"
#include "game/ui/choose_stage_popup.h"

namespace Torvane::Dralen {

void ItemChooseButton::Start() {
    if (maskBlur) maskBlur->SetActive(false);
    if (FailCollect) FailCollect->SetActive(false);
    if (SuccessCollect) SuccessCollect->SetActive(false);
    if (imageCurent) {
        imageCurent->sprite = chooseItem.spriteItem;
        imageCurent->SetNativeSize();
    }
}

void ItemChooseButton::OnButtonClick() {
    if (!currentPopup || currentPopup->isClick) return;
    currentPopup->isClick = true;
    if (maskBlur) maskBlur->SetActive(true);
    if (chooseItem.clipControl) chooseItem.clipControl->eventStartCall.Invoke();
}

void ItemChooseButton::OnChooseFail() {
    if (FailCollect) FailCollect->SetActive(true);
}

void ItemChooseButton::OnChooseSuccess() {
    if (SuccessCollect) SuccessCollect->SetActive(true);
}

void ItemChooseButton::Reflect(engine::TypeBuilder<ItemChooseButton>& t) {
    t.Field("imageCurent", &ItemChooseButton::imageCurent)
        .Field("maskBlur", &ItemChooseButton::maskBlur)
        .Field("FailCollect", &ItemChooseButton::FailCollect)
        .Field("SuccessCollect", &ItemChooseButton::SuccessCollect)
        .Method("OnButtonClick", &ItemChooseButton::OnButtonClick);
}

}  // namespace Torvane::Dralen
