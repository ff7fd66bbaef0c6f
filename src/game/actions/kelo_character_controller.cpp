/*
 * Sets a skin on the characters in lupins once, on waking, then follows two bus signals while
 * enabled: stop sets the time scale of the skeletons in lstAnimation to 0, start sets it to 1. The
 * two lists are independent, so a character in lupins freezes only if lstAnimation holds it too.
 */
#include "game/actions/kelo_character_controller.h"

#include <string>

#include "engine/codecs.h"
#include "game/core/game_events.h"
#include "game/core/signals.h"
#include "game/util/utils.h"
#include "skeleton/scene_skeleton.h"

namespace Torvane::Dralen {

void KeloCharacterController::Awake() { SetInitialSkinForLupins(); }

void KeloCharacterController::OnEnable() {
    startAnimationEvent = &Signals::Get<StartAnimationEvent>();
    stopAnimationEvent = &Signals::Get<StopAnimationEvent>();
    startAnimationEvent->AddListener({this, &KeloCharacterController::OnStartAnimation});
    stopAnimationEvent->AddListener({this, &KeloCharacterController::OnStopAnimation});
}

// Uses the pointers OnEnable stored, so it must follow it. The listeners match by owner and
// method, so both pairs must stay identical.
void KeloCharacterController::OnDisable() {
    startAnimationEvent->RemoveListener({this, &KeloCharacterController::OnStartAnimation});
    stopAnimationEvent->RemoveListener({this, &KeloCharacterController::OnStopAnimation});
}

void KeloCharacterController::SetInitialSkinForLupins() {
    for (const auto& lupin : lupins)
        if (lupin) lupin->SetInitialSkinName(std::string(Utils::LUPIN_SKIN_NAME));
}

void KeloCharacterController::OnStopAnimation() { SetTimeScale(0); }

void KeloCharacterController::OnStartAnimation() { SetTimeScale(1); }

// Writes an absolute value: a skeleton running at 0.5 before a stop runs at 1 after the next
// start.
void KeloCharacterController::SetTimeScale(float scale) {
    for (const auto& animation : lstAnimation)
        if (animation) animation->timeScale = scale;
}

void KeloCharacterController::Reflect(engine::TypeBuilder<KeloCharacterController>& t) {
    t.Field("lstAnimation", &KeloCharacterController::lstAnimation).Field("lupins", &KeloCharacterController::lupins);
}

}  // namespace Torvane::Dralen
