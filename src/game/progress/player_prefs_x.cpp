/*
 * Maps booleans onto integer preferences; a read is true for exactly 1, so a stored 2 reads as
 * false whatever the default.
 */
#include "game/progress/player_prefs_x.h"

#include "engine/player_prefs.h"

namespace Torvane::Dralen {

bool PlayerPrefsX::SetBool(std::string_view name, bool value) { return engine::PlayerPrefs::SetInt(name, value ? 1 : 0); }

bool PlayerPrefsX::GetBool(std::string_view name) { return GetBool(name, false); }

bool PlayerPrefsX::GetBool(std::string_view name, bool defaultValue) {
    return engine::PlayerPrefs::GetInt(name, defaultValue ? 1 : 0) == 1;
}

}  // namespace Torvane::Dralen
