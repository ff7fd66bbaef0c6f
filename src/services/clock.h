#pragma once
// A monotonic millisecond clock that can also wake a waiter when a given time is reached.

#include <cstdint>
#include <functional>
#include <memory>

namespace services {

// A pending wake-up; destroying it cancels the ring, or waits for a ring already under way to end.
class Alarm {
public:
    virtual ~Alarm() = default;
    // True once the ring has run (a cancelled alarm never rings).
    virtual bool HasRung() const = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock's own start; never goes backwards.
    virtual int64_t NowMs() const = 0;
    // Calls `ring` once, from whichever thread sees NowMs() reach dueMs. The clock must outlive the alarm.
    virtual std::unique_ptr<Alarm> SetAlarm(int64_t dueMs, std::function<void()> ring) = 0;
};

}  // namespace services
