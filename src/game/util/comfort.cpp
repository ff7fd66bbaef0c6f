/*
 * Applies the larger-text switch to the engine's shared text scale and holds back buzzes when
 * vibration is off.
 */
#include "game/util/comfort.h"

#include "engine/ui/text.h"

namespace Torvane::Dralen {

void Comfort::SetLargerText(bool on) {
    largerText_ = on;
    engine::Text::sizeScale = on ? kLargerTextScale : 1.0f;
}

void Comfort::Buzz(int milliseconds) {
    if (vibration_ && vibrator_) vibrator_(milliseconds);
}

}  // namespace Torvane::Dralen
