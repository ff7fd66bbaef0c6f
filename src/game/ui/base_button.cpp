/*
 * Plays a two-part scale bounce on a tap and invokes the button's action only when the second part
 * has ended. A flag held for the whole bounce drops further taps.
 */
#include "game/ui/base_button.h"

#include "engine/codecs.h"
#include "engine/transform.h"
#include "game/audio/sound_controller.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

namespace {
// Used for each of the two parts, so the action follows about 0.1 s after the tap.
constexpr float kHalfBounceSeconds = 0.05f;
}

void BaseButton::ButtonClick() {
    if (isAnimRun) return;
    if (!isbtnSound && SoundController::instance) SoundController::instance->PlayRandomSfx(SoundController::instance->Button, 1.3f);
    isAnimRun = true;
    // Read after the running check, so it is not a size from the middle of a bounce. The second
    // tween returns to exactly this scale.
    const engine::Vec3 resting = transform().localScale();
    // 110 gives 1.1, so a resting x of 2 peaks at 2.2.
    const float peak = percentScale / 100.0f;
    // The peak's z is 0, not the resting z. On real time, so that a paused game's buttons still answer.
    tween::LocalScale(transform(), {resting.x * peak, resting.y * peak, 0}, kHalfBounceSeconds).SetUnscaled().OnComplete([this, resting] {
        tween::LocalScale(transform(), resting, kHalfBounceSeconds).SetUnscaled().OnComplete([this] {
            // Cleared before the action runs, so the action already finds the button ready for
            // another bounce.
            isAnimRun = false;
            completedAnimCallback.Invoke();
        });
    });
}

void BaseButton::Reflect(engine::TypeBuilder<BaseButton>& t) {
    t.Field("completedAnimCallback", &BaseButton::completedAnimCallback)
        .Field("percentScale", &BaseButton::percentScale)
        .Field("isbtnSound", &BaseButton::isbtnSound)
        .Method("ButtonClick", &BaseButton::ButtonClick);
}

}  // namespace Torvane::Dralen
