#pragma once
// PlayerPrefsX: booleans in the preference store, kept as the integers 1 and 0.

#include <string_view>

namespace Torvane::Dralen {

class PlayerPrefsX {
public:
    PlayerPrefsX() = delete;

    // Stores 1 or 0 under `name`; false when the store refuses the write.
    static bool SetBool(std::string_view name, bool value);
    // Whether `name` holds 1; absent reads as 0.
    static bool GetBool(std::string_view name);
    // Whether `name` holds 1; absent reads as 1 when `defaultValue` is true, else 0.
    static bool GetBool(std::string_view name, bool defaultValue);
};

}  // namespace Torvane::Dralen
