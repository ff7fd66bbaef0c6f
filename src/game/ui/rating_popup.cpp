/*
 * Runs the star rating as a chain of fades and timers on one popup object. OnOpen shows the star
 * panel, OnRating lights the stars and branches after half a second, and both branches end in
 * ClosePanel, which deactivates the object. The swap to the thank-you fades the popup but leaves
 * it active, so OnDisable, and with it the hiding of the backdrop, waits for the real close.
 */
#include "game/ui/rating_popup.h"

#include "engine/codecs.h"
#include "game/core/game_manager.h"
#include "game/progress/section_settings.h"
#include "game/ui/ui_fade.h"
#include "game/util/task_util.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

void RatingPopup::SetStarLit(size_t index, bool lit) {
    const auto& button = ListButton[index];
    if (button && button->transform().childCount() > 0) button->transform().GetChild(0)->gameObject().SetActive(lit);
}

void RatingPopup::ShowPanel(engine::GameObject* panel, std::function<void()> onShown) {
    if (panel) {
        panel->transform().SetLocalScale({0, 0, 0});
        tween::LocalScale(panel->transform(), {1, 1, 1}, 0.75f).SetEase(tween::Ease::OutExpo);
    }
    SetGroupAlpha(panel, 0);
    FadeGroup(&gameObject(), 1, 0.5f);
    // The 0.25 s delay plus the 0.5 s fade end together with the 0.75 s growth, so `onShown` runs
    // when the panel has its full size too.
    FadeGroup(panel, 1, 0.5f, std::move(onShown)).SetDelay(0.25f);
    SetCanvasOrder(&gameObject(), 6);
}

void RatingPopup::ClosePanel(engine::GameObject* panel) {
    if (panel) tween::LocalScale(panel->transform(), {0.8f, 0.8f, 0.8f}, 0.25f).SetEase(tween::Ease::OutExpo);
    // The base OnClose runs only after the fade, because deactivating the object earlier would cut
    // the animation from view.
    FadeGroup(&gameObject(), 0, 0.25f, [this] { Popup::OnClose(); });
}

void RatingPopup::OnOpen() {
    Popup::OnOpen();
    if (backdrop) backdrop->SetActive(true);
    SectionSettings::SetHasRate(true);
    for (size_t i = 0; i < ListButton.size(); ++i) SetStarLit(i, false);
    if (ContentGoThankyou) ContentGoThankyou->SetActive(false);
    if (ContentGO) ContentGO->SetActive(true);
    ShowPanel(ContentGO.Get());
}

void RatingPopup::OnRating(int star) {
    // `star` is an index, so 2 lights the first three stars.
    for (size_t i = 0; i < ListButton.size() && static_cast<int>(i) <= star; ++i) SetStarLit(i, true);
    TaskUtil::Schedule(
        this,
        [this, star] {
            // Index 3, the fourth star, still leads to the thank-you; only index 4 asks for the
            // review.
            if (star < 4) {
                OnOpenThankyou();
                return;
            }
            GameManager::instance->RequestInAppReview();
            TaskUtil::Schedule(
                this, [this] { OnClose5Start(); }, 0.01f);
        },
        0.5f);
}

void RatingPopup::OnOpenThankyou() {
    if (ContentGO) tween::LocalScale(ContentGO->transform(), {0.8f, 0.8f, 0.8f}, 0.25f).SetEase(tween::Ease::OutExpo);
    // The panels change places while the popup is at opacity 0; ShowPanel then fades the popup
    // back in.
    FadeGroup(&gameObject(), 0, 0.25f, [this] {
        if (ContentGO) ContentGO->SetActive(false);
        if (ContentGoThankyou) ContentGoThankyou->SetActive(true);
        ShowPanel(ContentGoThankyou.Get(), [this] {
            TaskUtil::Schedule(
                this, [this] { OnCloseThankyou(); }, 1.0f);
        });
    });
}

void RatingPopup::OnDisable() {
    if (backdrop) backdrop->SetActive(false);
}

void RatingPopup::OnCloseThankyou() { ClosePanel(ContentGoThankyou.Get()); }

void RatingPopup::OnClose5Start() { ClosePanel(ContentGO.Get()); }

void RatingPopup::Reflect(engine::TypeBuilder<RatingPopup>& t) {
    t.Base<Popup>()
        .Field("ContentGO", &RatingPopup::ContentGO)
        .Field("ContentGoThankyou", &RatingPopup::ContentGoThankyou)
        .Field("ListButton", &RatingPopup::ListButton)
        .Field("backdrop", &RatingPopup::backdrop)
        .Method("OnRating", &RatingPopup::OnRating)
        .Method("OnOpenThankyou", &RatingPopup::OnOpenThankyou)
        .Method("OnCloseThankyou", &RatingPopup::OnCloseThankyou)
        .Method("OnClose5Start", &RatingPopup::OnClose5Start);
}

}  // namespace Torvane::Dralen
