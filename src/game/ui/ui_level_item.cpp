/*
 * Shows one level in a list row and turns presses into a level change. UpdateDisplay keeps a copy
 * of the level and switches on one of three looks; OnRowPressed reads that copy to choose between
 * the button's press animation and the lock's shake. After the animation, OnLevelSelected loads
 * the level if needed and tells the owning popup, which takes itself down.
 */
#include "game/ui/ui_level_item.h"

#include <fmt/format.h>

#include "engine/codecs.h"
#include "game/audio/sound_controller.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/progress/level_manager.h"
#include "game/ui/base_button.h"
#include "game/ui/level_name.h"
#include "game/ui/popup.h"
#include "game/ui/pulse.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

// `look` must be one of the three members itself, since it is matched by address: a copy of the
// reference would match none and hide all three looks.
void UILevelItem::ShowOnly(const engine::Ref<engine::GameObject>& look) {
    for (const auto* part : {&lockedComponent, &inProgressComponent, &doneComponent})
        if (*part) (*part)->SetActive(part == &look);
}

void UILevelItem::UpdateDisplay(const Level& data) {
    levelData = data;
    // Ids start at 0, so id 4 shows as "05"; from id 99 on the number takes three digits.
    const std::string number = fmt::format("{:02}", data.id + 1);
    for (const auto& name : nameTitles)
        if (name) ShowLevelName(*name, data.id);
    if (data.inProgress) {
        if (inProgressTitle) inProgressTitle->text = number;
        // In progress wins over done, so a level won before and current again says so here.
        if (passedMark) passedMark->SetActive(data.passed);
        ShowOnly(inProgressComponent);
        // Not kept: it ends with the row.
        if (inProgressComponent) Pulse(inProgressComponent->transform(), 1.15f, 1.0f, tween::Ease::Linear);
    } else if (data.unlocked) {
        if (doneTitle) doneTitle->text = number;
        const int stars = GameManager::instance->BestStarsOfLevel(data);
        // With 2 stars, indices 0 and 1 are lit and index 2 is switched off, which also clears
        // what an earlier binding left lit.
        for (size_t i = 0; i < starsLit.size(); ++i)
            if (starsLit[i]) starsLit[i]->SetActive(static_cast<int>(i) < stars);
        ShowOnly(doneComponent);
    } else {
        if (lockedTitle) lockedTitle->text = number;
        ShowOnly(lockedComponent);
    }
}

void UILevelItem::OnRowPressed() {
    if (levelData.unlocked || levelData.inProgress) {
        if (button) button->ButtonClick();
        return;
    }
    if (SoundController::instance) SoundController::instance->PlayRandomSfx(lockedSound, 1.0f);
    // A shake that already runs is let finish: it ends where the row rests.
    // The look shakes, not the row: the list lays the rows out every frame.
    if (!shake_.IsPlaying() && lockedComponent) shake_ = tween::Shake(lockedComponent->transform(), 0.35f, {18, 0, 0}, 14, 0).SetUnscaled();
}

void UILevelItem::OnFingerDown() {
    // The button's animation has priority: while it runs, the finger handlers leave the row's
    // scale alone.
    if (!button || !button->isAnimRun) transform().SetLocalScale({0.97f, 0.97f, 1});
}

void UILevelItem::OnFingerUp() {
    if (!button || !button->isAnimRun) transform().SetLocalScale({1, 1, 1});
}

void UILevelItem::OnLevelSelected() {
    const int id = levelData.id;
    // Compared with the game's live current level, not with the row's copied flags. The level
    // already current is not loaded again; its row just closes the list.
    if (id != GameManager::instance->levelData.Current) {
        if (!levelData.unlocked) return;
        // UpdateCurrentLevel is called only when LoadLevel returns true; the popup is told in
        // either case.
        if (GamePlayController::instance->LoadLevel(id)) LevelManager::instance->UpdateCurrentLevel(id);
    }
    if (popup) popup->OnSelectLevelInLevelPopup();
}

void UILevelItem::Reflect(engine::TypeBuilder<UILevelItem>& t) {
    t.Field("lockedComponent", &UILevelItem::lockedComponent)
        .Field("inProgressComponent", &UILevelItem::inProgressComponent)
        .Field("doneComponent", &UILevelItem::doneComponent)
        .Field("inProgressTitle", &UILevelItem::inProgressTitle)
        .Field("doneTitle", &UILevelItem::doneTitle)
        .Field("lockedTitle", &UILevelItem::lockedTitle)
        .Field("nameTitles", &UILevelItem::nameTitles)
        .Field("passedMark", &UILevelItem::passedMark)
        .Field("starsLit", &UILevelItem::starsLit)
        .Field("button", &UILevelItem::button)
        .Field("lockedSound", &UILevelItem::lockedSound)
        .Method("OnLevelSelected", &UILevelItem::OnLevelSelected)
        .Method("OnRowPressed", &UILevelItem::OnRowPressed)
        .Method("OnFingerDown", &UILevelItem::OnFingerDown)
        .Method("OnFingerUp", &UILevelItem::OnFingerUp);
}

}  // namespace Torvane::Dralen
