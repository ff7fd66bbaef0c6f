#pragma once
// The comfort switches between the store and the running game: read at start-up, flipped and
// saved from the settings popup, applied at once.

#include <functional>

namespace Torvane::Dralen {

class ComfortSettings {
public:
    ComfortSettings() = delete;

    // Applies the saved switches; reduced motion starts on when nothing is saved and the system
    // asks for less motion. `vibrator` buzzes the device, or is empty where it cannot vibrate.
    static void Start(bool systemPrefersReducedMotion, std::function<void(int milliseconds)> vibrator);
    // Each flips its switch, saves it and applies it; returns the new value.
    static bool ToggleReducedMotion();
    static bool ToggleLargerText();
    static bool ToggleVibration();
};

}  // namespace Torvane::Dralen
