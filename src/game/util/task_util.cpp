#include "game/util/task_util.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "skeleton/skeleton_component.h"

namespace Torvane::Dralen {

namespace {
// A field of at least two digits, the sign before them: -5 gives "-05".
std::string TwoDigits(int64_t value) { return fmt::format("{}{:02}", value < 0 ? "-" : "", std::llabs(value)); }

// Seconds as the pattern "##.###" writes them: rounded to three decimals, no trailing zeros, no
// zero before the point, so 0.5 is ".5", 2 is "2" and 0 is empty.
std::string EventTime(float seconds) {
    std::string text = fmt::format("{:.3f}", std::abs(seconds));
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "0") text.clear();
    if (text.starts_with("0.")) text.erase(0, 1);
    return seconds < 0 && !text.empty() ? "-" + text : text;
}
}  // namespace

std::string TaskUtil::SecondsToString(std::chrono::milliseconds t) {
    using namespace std::chrono;
    // Each field truncates toward zero, so a negative span has negative fields.
    const int64_t days = duration_cast<hours>(t).count() / 24;
    const int64_t hoursPart = duration_cast<hours>(t).count() % 24;
    const int64_t minutesPart = duration_cast<minutes>(t).count() % 60;
    const int64_t secondsPart = duration_cast<seconds>(t).count() % 60;
    const std::string clock = fmt::format("{}:{}:{}:{}", days, TwoDigits(hoursPart), TwoDigits(minutesPart), TwoDigits(secondsPart));

    // Keep everything after the last ':' that comes before the first non-zero digit.
    size_t lastSeparator = std::string::npos;
    for (size_t i = 0; i < clock.size() && !(clock[i] >= '1' && clock[i] <= '9'); ++i) {
        if (clock[i] == ':') lastSeparator = i;
    }
    return lastSeparator == std::string::npos ? clock : clock.substr(lastSeparator + 1);
}

void TaskUtil::LogEvents(std::string_view animationName, const skeleton::SkeletonComponent& skeletonAnimation) {
    const auto& data = skeletonAnimation.skeletonData();
    const skeleton::Animation* animation = data ? data->FindAnimation(animationName) : nullptr;
    if (!animation) {
        engine::Log::ErrorF("{}: no animation \"{}\" to list the events of", skeletonAnimation.gameObject().Path(), animationName);
        return;
    }
    for (const skeleton::Event& event : animation->events)
        engine::Log::InfoF("Event {} happens at {} seconds.", event.name, EventTime(event.time));
}

engine::RoutineHandle TaskUtil::Schedule(engine::Component* mon, std::function<void()> action, float delay) {
    return mon->StartRoutine(DelayRoutine(std::move(action), delay));
}

engine::Routine TaskUtil::DelayRoutine(std::function<void()> action, float delay) {
    co_await engine::WaitForSeconds{delay};
    action();
}

namespace {

float DeltaTime() { return engine::World::Current().time().deltaTime; }

// What a fade-in keeps from its first step and how it writes an alpha: an image keeps its colour
// (so colour changes made meanwhile are overwritten); a group has nothing else to keep.
engine::Color Capture(const engine::Image& image) { return image.color; }
void Write(engine::Image& image, engine::Color kept, float alpha) { image.color = kept.WithAlpha(alpha); }
int Capture(const engine::CanvasGroup&) { return 0; }
void Write(engine::CanvasGroup& group, int, float alpha) { group.alpha = alpha; }

// A fade-out reads the current value each frame, so others' colour changes survive.
float Alpha(const engine::Image& image) { return image.color.a; }
void SetAlpha(engine::Image& image, float alpha) { image.color.a = alpha; }
float Alpha(const engine::CanvasGroup& group) { return group.alpha; }
void SetAlpha(engine::CanvasGroup& group, float alpha) { group.alpha = alpha; }

// Starts at alpha 0 whatever the target had, rises linearly to `target` over `time`, then ends exactly on it.
template <class T>
engine::Routine FadeInRoutine(engine::Ref<T> target, float targetAlpha, float time, Callback<> callback) {
    if (!target) co_return;
    const auto kept = Capture(*target);
    float currentTime = 0;
    while (currentTime < time) {
        Write(*target, kept, engine::LerpFloat(0, targetAlpha, engine::Clamp01(currentTime / time)));
        currentTime += DeltaTime();
        co_await engine::NextFrame{};
        if (!target) co_return;
    }
    Write(*target, kept, targetAlpha);
    callback();
}

// From the alpha at the first step toward 0; the frame that reaches the end writes nothing, so the
// last value written stays just above 0 unless the completion hides the target.
template <class T>
engine::Routine FadeOutRoutine(engine::Ref<T> target, float time, std::function<void()> onComplete) {
    if (!target) co_return;
    const float alpha = Alpha(*target);
    float t = 0;
    for (;;) {
        SetAlpha(*target, engine::LerpFloat(alpha, 0, t));
        co_await engine::NextFrame{};
        if (!target) co_return;
        t += time > 0 ? DeltaTime() / time : 1.0f;
        if (t >= 1) break;
    }
    if (onComplete) onComplete();
}

}  // namespace

engine::Routine TaskUtil::FadeIn(engine::Image* image, float target, float time, Callback<> callback) {
    return FadeInRoutine(engine::Ref<engine::Image>(image), target, time, std::move(callback));
}

engine::Routine TaskUtil::FadeOut(engine::Image* image, float time, std::function<void()> OnComplete) {
    return FadeOutRoutine(engine::Ref<engine::Image>(image), time, std::move(OnComplete));
}

engine::Routine TaskUtil::FadeIn(engine::CanvasGroup* canvasGroup, float target, float time, Callback<> callback) {
    return FadeInRoutine(engine::Ref<engine::CanvasGroup>(canvasGroup), target, time, std::move(callback));
}

engine::Routine TaskUtil::FadeOut(engine::CanvasGroup* canvasGroup, float time, std::function<void()> OnComplete) {
    return FadeOutRoutine(engine::Ref<engine::CanvasGroup>(canvasGroup), time, std::move(OnComplete));
}

}  // namespace Torvane::Dralen
