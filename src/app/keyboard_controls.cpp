#include "app/keyboard_controls.h"

#include <array>

#include "app/menu_popups.h"
#include "engine/game_object.h"
#include "engine/input/event_system.h"
#include "engine/log.h"
#include "game/ui/choose_stage_popup.h"
#include "game/ui/item_choose_button.h"
#include "game/ui/menu.h"
#include "game/ui/popup.h"

namespace app {
namespace {

using Torvane::Dralen::Menu;

// The popups Escape may close, topmost first; the outcome popups need an answer instead.
constexpr std::array<const char*, 4> kClosable{"ratingPopup", "comingSoonPopup", "settingPopup", "levelPopup"};

}  // namespace

void KeyboardControls::OnKey(const std::string& key) {
    if (key == "escape") return Escape();
    if (key == "space" || key == "return") {
        if (Menu::instance && OpenPopupNames().empty()) Menu::instance->HandleTapToStartLevel();
        return;
    }
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '9') Choose(key[0] - '1');
}

void KeyboardControls::Choose(int index) {
    if (!Menu::instance || !Menu::instance->selectStagePopup) return;
    Torvane::Dralen::ChooseStagePopup& popup = *Menu::instance->selectStagePopup;
    if (!popup.IsOpening() || index >= static_cast<int>(popup.lstItemChoose.size())) return;
    Torvane::Dralen::ItemChooseButton* button = popup.lstItemChoose[index].Get();
    if (!button) return;
    // Through the hit test, so a key cannot reach a button the player could not tap.
    const engine::TapResult result = events_.Tap(button->gameObject());
    if (!result.error.empty()) engine::Log::WarningF("Key {}: {}", index + 1, result.error);
}

void KeyboardControls::Escape() {
    for (const char* name : kClosable) {
        Torvane::Dralen::Popup* popup = FindMenuPopup(name);
        if (popup && popup->IsOpening()) {
            popup->OnClose();
            return;
        }
    }
    if (!Menu::instance || !OpenPopupNames().empty()) return;
    if (Menu::instance->UIMenu && Menu::instance->UIMenu->activeInHierarchy()) quit_();
}

}  // namespace app
