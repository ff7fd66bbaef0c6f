/*
 * Starts endless back-and-forth scale tweens and keeps each handle with its target in one shared
 * list, so that StopPulses can end them without their owners' help.
 */
#include "game/ui/pulse.h"

#include <algorithm>
#include <vector>

#include "engine/object.h"
#include "game/util/comfort.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

namespace {

struct RunningPulse {
    tween::Tween tween;
    engine::Ref<engine::Transform> target;
};

std::vector<RunningPulse>& Running() {
    static std::vector<RunningPulse> running;
    return running;
}

}  // namespace

tween::Tween Pulse(engine::Transform& target, float scale, float duration, tween::Ease ease) {
    if (Comfort::ReducedMotion()) return {};
    auto& running = Running();
    // Entries whose tween ended or whose target is gone are dropped before an addition, so rebuilt
    // rows do not pile up here.
    std::erase_if(running, [](const RunningPulse& p) { return !p.tween.IsPlaying() || !p.target; });
    tween::Tween pulse = tween::LocalScale(target, {scale, scale, scale}, duration).SetLoops(-1, tween::LoopType::Yoyo).SetEase(ease);
    running.push_back({pulse, engine::Ref<engine::Transform>(&target)});
    return pulse;
}

void StopPulses() {
    for (RunningPulse& p : Running()) {
        // A pulse that already ended is skipped, so a scale set on its target since then is left
        // alone.
        if (!p.tween.IsPlaying()) continue;
        p.tween.Kill();
        if (p.target) p.target->SetLocalScale({1, 1, 1});
    }
    Running().clear();
}

}  // namespace Torvane::Dralen
