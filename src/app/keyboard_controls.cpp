#include "app/keyboard_controls.h"

#include <array>

#include "app/menu_popups.h"
#include "engine/game_object.h"
#include "engine/input/event_system.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/ui/choose_stage_popup.h"
#include "game/ui/fail_popup.h"
#include "game/ui/item_choose_button.h"
#include "game/ui/menu.h"
#include "game/ui/pause_popup.h"
#include "game/ui/popup.h"
#include "game/ui/rating_popup.h"
#include "game/ui/win_popup.h"

namespace app {
namespace {

using Torvane::Dralen::Menu;

// The popups the keys answer, topmost first (by their canvases' draw order).
constexpr std::array<const char*, 9> kByDepth{"ratingPopup", "comingSoonPopup", "levelPopup", "albumPopup",      "settingPopup",
                                              "pausePopup",  "failPopup",       "winPopup",   "selectStagePopup"};

template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
    return ref ? &ref->gameObject() : nullptr;
}

bool InPlay() {
    return Torvane::Dralen::GameManager::instance &&
           Torvane::Dralen::GameManager::instance->currentState == Torvane::Dralen::GameState::GamePlay;
}

}  // namespace

void KeyboardControls::OnKey(const std::string& key) {
    const bool enter = key == "return";
    if (key == "escape" || enter) {
        for (const char* name : kByDepth) {
            Torvane::Dralen::Popup* popup = FindMenuPopup(name);
            if (popup && popup->IsOpening()) return Answer(name, *popup, enter);
        }
        if (enter) return;
        return Escape();
    }
    if (key == "space") {
        if (Menu::instance && OpenPopupNames().empty()) Menu::instance->HandleTapToStartLevel();
        return;
    }
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') {
        pendingChoice_ = key[0] - '1';
        Update();
    }
}

void KeyboardControls::Update() {
    if (pendingChoice_ && TryChoose(*pendingChoice_)) pendingChoice_.reset();
}

bool KeyboardControls::TryChoose(int index) {
    if (!Menu::instance || !Menu::instance->selectStagePopup) return true;
    Torvane::Dralen::ChooseStagePopup& popup = *Menu::instance->selectStagePopup;
    if (!popup.IsOpening() || popup.isClick || index >= static_cast<int>(popup.lstItemChoose.size())) return true;
    Torvane::Dralen::ItemChooseButton* button = popup.lstItemChoose[index].Get();
    if (!button) return true;
    // Through the hit test, so a key cannot reach a button the player could not tap; while the
    // cards grow in, the key waits for them.
    if (!events_.Unreachable(button->gameObject()).empty()) return false;
    events_.Tap(button->gameObject());
    return true;
}

bool KeyboardControls::TapIfShown(engine::GameObject* object) {
    if (!object || !events_.Unreachable(*object).empty()) return false;
    events_.Tap(*object);
    return true;
}

void KeyboardControls::Answer(std::string_view name, Torvane::Dralen::Popup& popup, bool enter) {
    const Menu& menu = *Menu::instance;
    if (name == "winPopup") {
        // The win has no way out but on.
        if (enter && menu.winPopup) TapIfShown(menu.winPopup->btnNextGO.Get());
    } else if (name == "failPopup") {
        // The plain form restarts on its own; the offer takes its continue and no buttons once shown.
        if (menu.failPopup) TapIfShown(enter ? ObjectOf(menu.failPopup->continueButton) : ObjectOf(menu.failPopup->noButton));
    } else if (name == "pausePopup") {
        static_cast<Torvane::Dralen::PausePopup&>(popup).OnResumeButtonClick();
    } else if (name == "ratingPopup") {
        // Stars are the player's own answer; Escape is "later".
        if (!enter) static_cast<Torvane::Dralen::RatingPopup&>(popup).OnClose5Start();
    } else if (name == "selectStagePopup") {
        if (!enter && menu.pausePopup) menu.pausePopup->OnOpen();
    } else {
        // The level list, the album (or its replay), the settings and the coming-soon notice: OK and
        // close are the same.
        popup.OnClose();
    }
}

void KeyboardControls::Escape() {
    if (!Menu::instance || PauseInPlay()) return;
    if (Menu::instance->UIMenu && Menu::instance->UIMenu->activeInHierarchy()) quit_();
}

void KeyboardControls::OnHidden() {
    if (Menu::instance && !(Menu::instance->pausePopup && Menu::instance->pausePopup->IsOpening())) PauseInPlay();
}

bool KeyboardControls::PauseInPlay() {
    if (!InPlay()) return false;
    if (Menu::instance->pausePopup) Menu::instance->pausePopup->OnOpen();
    return true;
}

}  // namespace app
