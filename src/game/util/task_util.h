#pragma once
// TaskUtil: the game's small timing tools.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/routine.h"
#include "game/util/callback.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace skeleton {
class SkeletonComponent;
}

namespace Torvane::Dralen {

class TaskUtil {
public:
    TaskUtil() = delete;

    // Runs `action` once, `delay` game seconds from now, as a routine on `mon` (it stops if `mon`'s object goes inactive).
    static engine::RoutineHandle Schedule(engine::Component* mon, std::function<void()> action, float delay);
    static engine::Routine DelayRoutine(std::function<void()> action, float delay);

    // Fades, not started: start them on a component. A fade-in always starts from alpha 0; the completion runs once.
    static engine::Routine FadeIn(engine::Image* image, float target, float time, Callback<> callback);
    static engine::Routine FadeOut(engine::Image* image, float time, std::function<void()> OnComplete);
    static engine::Routine FadeIn(engine::CanvasGroup* canvasGroup, float target, float time, Callback<> callback);
    static engine::Routine FadeOut(engine::CanvasGroup* canvasGroup, float time, std::function<void()> OnComplete);

    // `t` as a short clock "d:hh:mm:ss" with the leading all-zero fields dropped: 5 s is "05", 65 s is "01:05",
    // 1 day 2 h is "1:02:00:00", zero is "00".
    static std::string SecondsToString(std::chrono::milliseconds t);

    // Logs "Event {name} happens at {time} seconds." for each event of the named animation, in time
    // order; the time has at most three decimals and no leading zero (0.5 is ".5", 0 is empty).
    static void LogEvents(std::string_view animationName, const skeleton::SkeletonComponent& skeletonAnimation);
};

}  // namespace Torvane::Dralen
