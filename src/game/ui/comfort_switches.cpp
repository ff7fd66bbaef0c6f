/*
 * Links the settings rows to ComfortSettings. OnEnable reads the live values from Comfort, so the
 * rows keep no state of their own; each click handler toggles through ComfortSettings and shows
 * the value that comes back.
 */
#include "game/ui/comfort_switches.h"

#include "engine/codecs.h"
#include "game/ui/comfort_settings.h"
#include "game/ui/pulse.h"
#include "game/util/comfort.h"

namespace Torvane::Dralen {

namespace {
void Show(const engine::Ref<engine::GameObject>& onLook, bool on) {
    if (onLook) onLook->SetActive(on);
}
}  // namespace

void ComfortSwitches::Awake() {
    if (Comfort::CanVibrate() || !vibrationRow) return;
    vibrationRow->SetActive(false);
    // The subtraction is relative, so it belongs in Awake: in OnEnable each opening would take off
    // another row height, 170 by default.
    if (panel) panel->sizeDelta.y -= rowHeight;
}

void ComfortSwitches::OnEnable() {
    Show(reducedMotionOn, Comfort::ReducedMotion());
    Show(largerTextOn, Comfort::LargerText());
    Show(vibrationOn, Comfort::Vibration());
}

void ComfortSwitches::OnReducedMotionClick() {
    const bool on = ComfortSettings::ToggleReducedMotion();
    Show(reducedMotionOn, on);
    // What already pulses behind the popup calms down now, not at its next showing.
    if (on) StopPulses();
}

void ComfortSwitches::OnLargerTextClick() { Show(largerTextOn, ComfortSettings::ToggleLargerText()); }

void ComfortSwitches::OnVibrationClick() {
    // Toggled before the buzz, so that the buzz is asked for under the new setting, whether that
    // is on or off.
    const bool on = ComfortSettings::ToggleVibration();
    Show(vibrationOn, on);
    // The switch answers with what it promises.
    Comfort::Buzz(Comfort::kPickBuzzMs);
}

void ComfortSwitches::Reflect(engine::TypeBuilder<ComfortSwitches>& t) {
    t.Field("reducedMotionOn", &ComfortSwitches::reducedMotionOn)
        .Field("largerTextOn", &ComfortSwitches::largerTextOn)
        .Field("vibrationOn", &ComfortSwitches::vibrationOn)
        .Field("vibrationRow", &ComfortSwitches::vibrationRow)
        .Field("panel", &ComfortSwitches::panel)
        .Field("rowHeight", &ComfortSwitches::rowHeight)
        .Method("OnReducedMotionClick", &ComfortSwitches::OnReducedMotionClick)
        .Method("OnLargerTextClick", &ComfortSwitches::OnLargerTextClick)
        .Method("OnVibrationClick", &ComfortSwitches::OnVibrationClick);
}

}  // namespace Torvane::Dralen
