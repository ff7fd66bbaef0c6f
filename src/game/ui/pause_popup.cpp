/*
 * Holds the game still while the popup's object is active, and offers the ways out of the pause.
 * OnOpen checks that a pause is allowed and activates the object through the base class; the
 * activation, not the opening call, is what stops time and music in OnEnable, and OnDisable undoes
 * both. Resume and restart therefore only have to close the popup, while the level list and the
 * settings are asked of the menu without closing it here.
 */
#include "game/ui/pause_popup.h"

#include "engine/codecs.h"
#include "engine/world.h"
#include "game/audio/sound_controller.h"
#include "game/core/game_manager.h"
#include "game/ui/fail_popup.h"
#include "game/ui/menu.h"
#include "game/ui/ui_fade.h"
#include "game/ui/win_popup.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

namespace {

// Reads Menu::instance unchecked, so the caller must test it first; OnOpen does so through the
// order of its conditions.
bool OutcomeOnScreen() {
    const Menu* menu = Menu::instance;
    return (menu->winPopup && menu->winPopup->IsOpening()) || (menu->failPopup && menu->failPopup->IsOpening());
}

}  // namespace

void PausePopup::OnOpen() {
    if (IsOpening() || !GameManager::instance || GameManager::instance->currentState != GameState::GamePlay || !Menu::instance ||
        OutcomeOnScreen())
        return;
    Popup::OnOpen();
    // The game is frozen, so the panel comes in on real time.
    if (content) {
        content->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
        opening_ = tween::LocalScale(content->transform(), {1, 1, 1}, 0.25f).SetEase(tween::Ease::OutBack).SetUnscaled();
    }
    SetGroupAlpha(content.Get(), 0);
    FadeGroup(content.Get(), 1, 0.2f).SetUnscaled();
}

void PausePopup::OnClose() {
    // A close within the first 0.25 s would otherwise leave the panel growing after it is hidden.
    opening_.Kill();
    Popup::OnClose();
}

void PausePopup::OnEnable() {
    world().SetTimeScale(0);
    if (SoundController::instance) SoundController::instance->PauseMusic();
}

void PausePopup::OnDisable() {
    world().SetTimeScale(1);
    if (SoundController::instance) SoundController::instance->ResumeMusic();
}

void PausePopup::OnResumeButtonClick() { OnClose(); }

void PausePopup::OnRestartButtonClick() {
    // Closing comes first, so that time runs again before the restart begins.
    OnClose();
    Menu::instance->RestartCurrentLevel();
}

void PausePopup::OnLevelListButtonClick() { Menu::instance->OnLevelButtonClick(); }

void PausePopup::OnSettingButtonClick() { Menu::instance->OnSettingButtonClick(); }

void PausePopup::Reflect(engine::TypeBuilder<PausePopup>& t) {
    t.Base<Popup>()
        .Field("content", &PausePopup::content)
        .Method("OnResumeButtonClick", &PausePopup::OnResumeButtonClick)
        .Method("OnRestartButtonClick", &PausePopup::OnRestartButtonClick)
        .Method("OnLevelListButtonClick", &PausePopup::OnLevelListButtonClick)
        .Method("OnSettingButtonClick", &PausePopup::OnSettingButtonClick);
}

}  // namespace Torvane::Dralen
