#pragma once
// The menu's popups by their field names ("winPopup", "failPopup", ...), for scripts, keys and the dump.

#include <string_view>
#include <vector>

namespace Torvane::Dralen {
class Popup;
}

namespace app {

struct NamedPopup {
    const char* name;               // the field of Menu that holds it
    Torvane::Dralen::Popup* popup;  // null when the menu or the field is unset
};

// Every popup field of the menu, in declaration order; empty without a menu.
std::vector<NamedPopup> MenuPopups();
// True when `name` is one of the menu's popup fields.
bool IsMenuPopupName(std::string_view name);
// The popup held by that field, or null.
Torvane::Dralen::Popup* FindMenuPopup(std::string_view name);
// Names of the popups open now.
std::vector<std::string_view> OpenPopupNames();

}  // namespace app
