/*
 * Ties the name of each listed Menu popup field to a getter, in one fixed table. MenuPopups reads
 * that table through the live Menu afresh on every call, and FindMenuPopup and OpenPopupNames work
 * on its result, so nothing is cached here when the menu changes. IsMenuPopupName needs the table
 * alone and answers without a menu.
 */
#include "app/menu_popups.h"

#include <algorithm>
#include <array>

#include "game/ui/album_popup.h"
#include "game/ui/choose_stage_popup.h"
#include "game/ui/coming_soon_popup.h"
#include "game/ui/fail_popup.h"
#include "game/ui/menu.h"
#include "game/ui/pause_popup.h"
#include "game/ui/rating_popup.h"
#include "game/ui/setting_popup.h"
#include "game/ui/ui_levels_popup.h"
#include "game/ui/win_popup.h"

namespace app {
namespace {

using Torvane::Dralen::Menu;
using Torvane::Dralen::Popup;

struct PopupField {
    const char* name;
    Popup* (*get)(const Menu&);
};

// The count must match the rows: a larger one would leave a row whose null `get` MenuPopups would
// call.
constexpr std::array<PopupField, 9> kFields{{
    {"failPopup", [](const Menu& m) -> Popup* { return m.failPopup.Get(); }},
    {"winPopup", [](const Menu& m) -> Popup* { return m.winPopup.Get(); }},
    {"levelPopup", [](const Menu& m) -> Popup* { return m.levelPopup.Get(); }},
    {"selectStagePopup", [](const Menu& m) -> Popup* { return m.selectStagePopup.Get(); }},
    {"comingSoonPopup", [](const Menu& m) -> Popup* { return m.comingSoonPopup.Get(); }},
    {"ratingPopup", [](const Menu& m) -> Popup* { return m.ratingPopup.Get(); }},
    {"settingPopup", [](const Menu& m) -> Popup* { return m.settingPopup.Get(); }},
    {"pausePopup", [](const Menu& m) -> Popup* { return m.pausePopup.Get(); }},
    {"albumPopup", [](const Menu& m) -> Popup* { return m.albumPopup.Get(); }},
}};

}  // namespace

std::vector<NamedPopup> MenuPopups() {
    std::vector<NamedPopup> out;
    if (!Menu::instance) return out;
    for (const auto& field : kFields) out.push_back({field.name, field.get(*Menu::instance)});
    return out;
}

bool IsMenuPopupName(std::string_view name) {
    return std::any_of(kFields.begin(), kFields.end(), [&](const PopupField& f) { return name == f.name; });
}

// Null means an unknown name, an unset field or no menu; IsMenuPopupName tells the first apart.
Popup* FindMenuPopup(std::string_view name) {
    for (const auto& entry : MenuPopups())
        if (name == entry.name) return entry.popup;
    return nullptr;
}

std::vector<std::string_view> OpenPopupNames() {
    // The views point into the table's string literals, so they outlive the vector.
    std::vector<std::string_view> open;
    for (const auto& entry : MenuPopups())
        if (entry.popup && entry.popup->IsOpening()) open.push_back(entry.name);
    return open;
}

}  // namespace app
