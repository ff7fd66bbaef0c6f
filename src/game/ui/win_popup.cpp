/*
 * Drives the win popup as a timed sequence and then moves the player to the next level. OnOpen
 * resets the state and schedules the fireworks and ShowResult, which in turn schedules the rating
 * offer and the next button. A press reaches ProcessNextLevel directly or, when an interstitial
 * comes first, through OnFullscreenAdsHidden; navigation tells that handler whether the notice
 * concerns this popup.
 */
#include "game/ui/win_popup.h"

#include "engine/codecs.h"
#include "game/audio/sound_controller.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_events.h"
#include "game/core/gameplay_controller.h"
#include "game/core/signals.h"
#include "game/progress/level_manager.h"
#include "game/progress/section_settings.h"
#include "game/ui/menu.h"
#include "game/ui/pulse.h"
#include "game/ui/rating_popup.h"
#include "game/ui/ui_fade.h"
#include "game/util/task_util.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

void WinPopup::OnEnable() {
    // Kept so that OnDisable removes the listener from the same event object.
    adsHiddenEvent = &Signals::Get<FullscreenAdsHiddenEvent>();
    adsHiddenEvent->AddListener({this, &WinPopup::OnFullscreenAdsHidden});
}

void WinPopup::OnDisable() {
    if (adsHiddenEvent) adsHiddenEvent->RemoveListener({this, &WinPopup::OnFullscreenAdsHidden});
}

void WinPopup::OnOpen() {
    Popup::OnOpen();
    Menu::instance->HideAllUI();
    isClickEnabled = false;

    SetGroupAlpha(&gameObject(), 0);
    transform().SetLocalScale({0.75f, 0.75f, 0.75f});
    tween::LocalScale(transform(), {1, 1, 1}, 0.25f).SetEase(tween::Ease::OutBack);
    FadeGroup(&gameObject(), 1, 0.25f);

    if (fireWork) fireWork->SetActive(false);
    if (btnNextGO) btnNextGO->SetActive(false);
    // Clears a NextLevel left from an earlier opening, which would let an unrelated ad notice
    // advance the level.
    navigation = Navigation::NoWhere;
    if (ParentContinue) ParentContinue->SetActive(false);

    // Both steps run as routines on this popup, so they stop if its object goes inactive first.
    TaskUtil::Schedule(
        this,
        [this] {
            if (fireWork) fireWork->SetActive(true);
        },
        0.5f);
    TaskUtil::Schedule(
        this, [this] { ShowResult(); }, 0.75f);
}

void WinPopup::ShowResult() {
    if (ParentContinue) ParentContinue->SetActive(true);
    SetGroupAlpha(ParentContinue.Get(), 0);
    FadeGroup(ParentContinue.Get(), 1, 0.25f);
    if (SoundController::instance) SoundController::instance->PlaySfxIfExist(SoundController::instance->LevelSuccess, 1.3f);
    TaskUtil::Schedule(
        this,
        [this] {
            ShowRatingIfDue();
            ShowNextButton();
        },
        1.0f);
    isClickEnabled = true;
}

void WinPopup::ShowRatingIfDue() {
    const int rateLevel = GameConfigManager::instance->gameconfig.androidRateLevel;
    // levelId counts from 0 and the configured level from 1: a rate level of 5 matches levelId 4.
    if (levelId + 1 == rateLevel && !SectionSettings::HasRate() && Menu::instance->ratingPopup) Menu::instance->ratingPopup->OnOpen();
}

void WinPopup::ShowNextButton() {
    if (!btnNextGO) return;
    btnNextGO->SetActive(true);
    engine::Transform& button = btnNextGO->transform();
    button.SetLocalScale({0, 0, 0});
    tween::LocalScale(button, {1, 1, 1}, 0.5f).SetEase(tween::Ease::OutBack).SetDelay(0.25f);
    // Kept in tweener because OnClose has to stop the pulse.
    tweener = Pulse(button, 1.2f, 0.8f, tween::Ease::InOutQuad).SetDelay(0.5f);
}

void WinPopup::OnNextLevelButtonClick() {
    if (!isClickEnabled) return;
    // With an interstitial up, the next level waits for its hidden notice.
    if (!GamePlayController::instance->ShowInterstitialBefore(navigation, Navigation::NextLevel)) ProcessNextLevel();
}

void WinPopup::OnFullscreenAdsHidden() {
    if (navigation == Navigation::NextLevel) ProcessNextLevel();
}

void WinPopup::ProcessNextLevel() {
    // Progress moves on only if the level loaded; the popup closes either way.
    if (GamePlayController::instance->LoadLevel(levelId + 1)) LevelManager::instance->UpdateCurrentLevel(levelId + 1);
    OnClose();
}

void WinPopup::OnClose() {
    tweener.Kill();
    // The base close waits for the end of this very short fade.
    FadeGroup(&gameObject(), 0, 0.01f, [this] { Popup::OnClose(); });
}

void WinPopup::Reflect(engine::TypeBuilder<WinPopup>& t) {
    t.Base<Popup>()
        .Field("ParentContinue", &WinPopup::ParentContinue)
        .Field("btnNextGO", &WinPopup::btnNextGO)
        .Field("fireWork", &WinPopup::fireWork)
        .Method("OnNextLevelButtonClick", &WinPopup::OnNextLevelButtonClick);
}

}  // namespace Torvane::Dralen
