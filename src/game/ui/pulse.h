#pragma once
// The endless "press me" pulse of buttons and rows, which reduced motion turns off, the running
// ones at once.

#include "engine/transform.h"
#include "tween/ease.h"
#include "tween/handle.h"

namespace Torvane::Dralen {

// Grows the target to `scale` and back, without end; an empty handle under reduced motion.
tween::Tween Pulse(engine::Transform& target, float scale, float duration, tween::Ease ease);
// Ends every pulse still running and puts its target back at rest (scale 1).
void StopPulses();

}  // namespace Torvane::Dralen
