/*
 * Turns the attempt's failure count into lit stars and a message each time the block is enabled.
 * Show can also be called directly with a count, and it sets every star afresh.
 */
#include "game/ui/win_result.h"

#include <algorithm>

#include "engine/codecs.h"
#include "game/core/gameplay_controller.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

namespace {
constexpr float kStarStagger = 0.15f;
}

// 0 failures give 3 stars, 1 gives 2, and 2 or more give 1; the upper bound holds a negative count
// at 3.
int WinResult::StarsFor(int failures) { return std::clamp(3 - failures, 1, 3); }

void WinResult::OnEnable() {
    if (GamePlayController::instance) Show(GamePlayController::instance->failCount);
}

void WinResult::Show(int failures) {
    const int earned = StarsFor(failures);
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Image* star = stars[i].Get();
        // A missing star keeps its place in the count and in the stagger.
        if (!star) continue;
        const bool lit = static_cast<int>(i) < earned;
        star->sprite = lit ? starOn : starOff;
        engine::Transform& t = star->transform();
        if (!lit) {
            t.SetLocalScale({0.85f, 0.85f, 1});
            continue;
        }
        t.SetLocalScale({0, 0, 1});
        // The third star starts at 0.3 s and settles at 0.65 s.
        tween::LocalScale(t, {1, 1, 1}, 0.35f).SetEase(tween::Ease::OutBack).SetDelay(static_cast<float>(i) * kStarStagger);
    }
    // Counts past the list use its last message: with three messages, 5 failures pick index 2.
    // Negatives become 0 before the cast, which would otherwise wrap them to a huge index.
    if (message && !messages.empty()) message->SetKey(messages[std::min(static_cast<size_t>(std::max(failures, 0)), messages.size() - 1)]);
}

void WinResult::Reflect(engine::TypeBuilder<WinResult>& t) {
    t.Field("stars", &WinResult::stars)
        .Field("starOn", &WinResult::starOn)
        .Field("starOff", &WinResult::starOff)
        .Field("message", &WinResult::message)
        .Field("messages", &WinResult::messages);
}

}  // namespace Torvane::Dralen
