/*
 * Offers the stage's items as buttons and waits for the verdict on the chosen one.
 * OnInitListItemButton opens the popup, clears the last showing's buttons and makes one per item,
 * with the item's index as its ID. While enabled, the popup listens for the fail and success
 * signals, which carry such an ID; either one marks the matching button and schedules the close.
 */
#include "game/ui/choose_stage_popup.h"

#include "engine/codecs.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/core/game_events.h"
#include "game/core/signals.h"
#include "game/ui/item_choose_button.h"
#include "game/util/comfort.h"
#include "game/util/task_util.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

void ChooseStagePopup::OnEnable() {
    Signals::Get<ChooseFailItem>().AddListener({this, &ChooseStagePopup::OnChooseFailItem});
    Signals::Get<ChooseSuccessItem>().AddListener({this, &ChooseStagePopup::OnChooseSuccessItem});
}

void ChooseStagePopup::OnDisable() {
    Signals::Get<ChooseFailItem>().RemoveListener({this, &ChooseStagePopup::OnChooseFailItem});
    Signals::Get<ChooseSuccessItem>().RemoveListener({this, &ChooseStagePopup::OnChooseSuccessItem});
}

void ChooseStagePopup::OnInitListItemButton(const std::vector<ChooseItem>& lstItem) {
    // The last showing's close may still be pending when a short stage intro ends; it must not
    // close this showing.
    StopRoutine(pendingClose_);
    Popup::OnOpen();
    if (Comfort::ReducedMotion()) {
        transform().SetLocalScale({1, 1, 1});
    } else {
        transform().SetLocalScale({0, 0, 0});
        tween::LocalScale(transform(), {1, 1, 1}, 0.5f).SetEase(tween::Ease::OutBack);
    }
    isShow = true;
    isClick = false;
    // Every child goes, not just the buttons in lstItemChoose, so nothing permanent can be placed
    // under this transform.
    const auto& children = transform().children();
    for (size_t i = children.size(); i-- > 0;) world().Destroy(&children[i]->gameObject());
    lstItemChoose.clear();
    if (!itemButton) {
        engine::Log::ErrorF("'{}' has no itemButton template; no choices are offered", gameObject().Path());
        return;
    }
    for (size_t i = 0; i < lstItem.size(); ++i) {
        engine::GameObject* copy = itemButton->Instantiate(&transform());
        auto* button = copy->GetComponent<ItemChooseButton>();
        if (!button) {
            engine::Log::ErrorF("Template '{}' has no ItemChooseButton on its root", itemButton->path());
            continue;
        }
        button->chooseItem = lstItem[i];
        // The index in lstItem, not in lstItemChoose: a copy without its component is skipped, and
        // after a skip the two differ. That is why FindButton compares IDs instead of indexing.
        button->ID = static_cast<int>(i);
        button->currentPopup = this;
        lstItemChoose.emplace_back(button);
    }
}

void ChooseStagePopup::OnClose() {
    Popup::OnClose();
    isShow = false;
}

ItemChooseButton* ChooseStagePopup::FindButton(int id) const {
    for (const auto& button : lstItemChoose)
        if (button && button->ID == id) return button.Get();
    return nullptr;
}

void ChooseStagePopup::CloseSoon() {
    pendingClose_ = TaskUtil::Schedule(
        this, [this] { OnClose(); }, 1.0f);
}

// The close is scheduled even when no button has this ID, so an unmatched signal does not leave
// the popup open.
void ChooseStagePopup::OnChooseFailItem(int id) {
    if (ItemChooseButton* button = FindButton(id)) button->OnChooseFail();
    CloseSoon();
}

void ChooseStagePopup::OnChooseSuccessItem(int id) {
    if (ItemChooseButton* button = FindButton(id)) button->OnChooseSuccess();
    CloseSoon();
}

void ChooseStagePopup::Reflect(engine::TypeBuilder<ChooseStagePopup>& t) {
    t.Base<Popup>().Field("itemButton", &ChooseStagePopup::itemButton);
}

}  // namespace Torvane::Dralen
