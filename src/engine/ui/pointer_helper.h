#pragma once
// A finger on a control: callbacks when it lands, when it lifts, and for a press (a click: lifted
// close to where it landed, never dragged). The thresholds are canvas units, so a control behaves
// the same on every screen.

#include "engine/component.h"
#include "engine/inspector_callback.h"
#include "engine/math.h"
#include "engine/registry_fwd.h"

namespace engine {

class PointerHelper final : public Component {
public:
    // What a finished press was.
    enum class Gesture { Click, Drag, None };

    InspectorCallback onPress;       // a click
    InspectorCallback onFingerDown;  // the finger lands on the control
    InspectorCallback onFingerUp;    // the finger lifts, wherever it has gone
    float clickThreshold = 20;       // canvas units a click may travel from where it landed
    float dragThreshold = 40;        // canvas units past which the press is a drag

    // A press whose finger went at most `farthest` canvas units from where it landed: a click within
    // the click threshold, a drag beyond the drag threshold, and neither in between.
    static Gesture Judge(float farthest, float clickThreshold, float dragThreshold);

    // Finger events in screen pixels, from the event system.
    void FingerDown(Vec2 screen);
    void FingerMove(Vec2 screen);
    // Runs onFingerUp, then onPress when the press was a click; returns what it was.
    Gesture FingerUp(Vec2 screen);
    // The finger went past the drag threshold during the current (or last) press.
    bool dragging() const { return farthest_ > dragThreshold; }

    static void Reflect(TypeBuilder<PointerHelper>& t);

private:
    // Canvas units of a screen distance at the control's canvas scale.
    float ToCanvas(float pixels) const;
    void Track(Vec2 screen);

    Vec2 start_{};
    float farthest_ = 0;       // canvas units, this press
    float pixelsPerUnit_ = 1;  // of the control's root canvas, taken when the finger lands
    bool down_ = false;
};

}  // namespace engine
