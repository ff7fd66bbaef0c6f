#include "services/timer.h"

#include "engine/log.h"

#include <exception>

namespace services {

Timer::Timer(Clock& clock, MainThreadQueue& queue) : clock_(clock), queue_(queue), alive_(std::make_shared<char>(0)) {}

Timer::~Timer() {
    alarms_.clear();  // stops the waits before the token that guards queued callbacks goes
    alive_.reset();
}

void Timer::After(int64_t delayMs, std::function<void()> callback) {
    std::erase_if(alarms_, [](const auto& alarm) { return alarm->HasRung(); });
    auto task = Guarded(std::move(callback));
    if (delayMs <= 0) {
        queue_.Post(std::move(task));
        return;
    }
    // The ring may run on a clock's worker thread, so it touches nothing of this timer: it only posts.
    auto ring = [&queue = queue_, task = std::move(task)]() mutable { queue.Post(std::move(task)); };
    alarms_.push_back(clock_.SetAlarm(clock_.NowMs() + delayMs, std::move(ring)));
}

size_t Timer::PendingCount() {
    std::erase_if(alarms_, [](const auto& alarm) { return alarm->HasRung(); });
    return alarms_.size();
}

std::function<void()> Timer::Guarded(std::function<void()> callback) const {
    return [alive = std::weak_ptr<char>(alive_), callback = std::move(callback)] {
        if (alive.expired()) return;
        try {
            callback();
        } catch (const std::exception& e) {
            engine::Log::WarningF("timer callback failed: {}", e.what());
        } catch (...) {
            engine::Log::Warning("timer callback failed with a non-standard exception");
        }
    };
}

}  // namespace services
