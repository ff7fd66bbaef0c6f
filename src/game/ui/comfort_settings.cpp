/*
 * Keeps the stored switches and the live ones in Comfort in step. A toggle flips the live value,
 * not the stored one, so Start has to run first for the flip to begin from what was saved.
 */
#include "game/ui/comfort_settings.h"

#include "game/progress/section_settings.h"
#include "game/util/comfort.h"

namespace Torvane::Dralen {

void ComfortSettings::Start(bool systemPrefersReducedMotion, std::function<void(int milliseconds)> vibrator) {
    Comfort::SetReducedMotion(SectionSettings::ReducedMotion(systemPrefersReducedMotion));
    Comfort::SetLargerText(SectionSettings::LargerText());
    Comfort::SetVibration(SectionSettings::Vibration());
    Comfort::SetVibrator(std::move(vibrator));
}

bool ComfortSettings::ToggleReducedMotion() {
    // Worked out once, so that store, game and caller get the same value.
    const bool on = !Comfort::ReducedMotion();
    SectionSettings::SetReducedMotion(on);
    Comfort::SetReducedMotion(on);
    return on;
}

bool ComfortSettings::ToggleLargerText() {
    const bool on = !Comfort::LargerText();
    SectionSettings::SetLargerText(on);
    Comfort::SetLargerText(on);
    return on;
}

bool ComfortSettings::ToggleVibration() {
    const bool on = !Comfort::Vibration();
    SectionSettings::SetVibration(on);
    Comfort::SetVibration(on);
    return on;
}

}  // namespace Torvane::Dralen
