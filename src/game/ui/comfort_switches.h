#pragma once
// The settings popup's comfort rows: reduced motion, larger text and, where the device can
// vibrate, vibration. Each shows its saved state when the popup opens and applies a flip at once.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/registry_fwd.h"
#include "engine/ui/rect_transform.h"

namespace Torvane::Dralen {

class ComfortSwitches final : public engine::Component {
public:
    engine::Ref<engine::GameObject> reducedMotionOn;  // shown while reduced motion is on
    engine::Ref<engine::GameObject> largerTextOn;     // shown while larger text is on
    engine::Ref<engine::GameObject> vibrationOn;      // shown while vibration is on
    engine::Ref<engine::GameObject> vibrationRow;     // hidden where the device cannot vibrate
    engine::Ref<engine::RectTransform> panel;         // shortened by the row's height when it is hidden
    float rowHeight = 170;                            // the panel length a row takes

    void OnReducedMotionClick();
    void OnLargerTextClick();
    void OnVibrationClick();

    static void Reflect(engine::TypeBuilder<ComfortSwitches>& t);

protected:
    void Awake() override;
    // The popup opening: every switch shows its state.
    void OnEnable() override;
};

}  // namespace Torvane::Dralen
