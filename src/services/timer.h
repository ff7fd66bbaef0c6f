#pragma once
// Delayed callbacks that wait outside the frame loop and run on the main thread.

#include "services/clock.h"
#include "services/main_thread_queue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace services {

// The clock and the queue must outlive the timer. Used from the main thread.
class Timer {
public:
    Timer(Clock& clock, MainThreadQueue& queue);
    // Cancels every pending callback, including those already queued but not yet run.
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Runs `callback` through the queue once delayMs have passed on the clock (at the next Drain when
    // delayMs <= 0). A throw inside the callback is swallowed (logged as a warning). Never cancelled.
    void After(int64_t delayMs, std::function<void()> callback);
    // Callbacks whose delay has not yet ended.
    size_t PendingCount();

private:
    // Wraps the callback so that it is dropped once this timer is gone and its throws are swallowed.
    std::function<void()> Guarded(std::function<void()> callback) const;

    Clock& clock_;
    MainThreadQueue& queue_;
    std::shared_ptr<char> alive_;  // queued callbacks run only while this lives
    std::vector<std::unique_ptr<Alarm>> alarms_;
};

}  // namespace services
