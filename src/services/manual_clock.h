#pragma once
// A clock that moves only when told to: tests and the headless run drive it, and due alarms ring
// synchronously inside the call that moves it, so runs repeat exactly.

#include "services/clock.h"

#include <mutex>
#include <vector>

namespace services {

class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t startMs = 0) : nowMs_(startMs) {}
    ~ManualClock() override;

    int64_t NowMs() const override;
    // An alarm already due rings before SetAlarm returns.
    std::unique_ptr<Alarm> SetAlarm(int64_t dueMs, std::function<void()> ring) override;

    // Moves time on by deltaMs (negative values are ignored) and rings every alarm now due.
    void Advance(int64_t deltaMs);
    // Moves time to nowMs if that is later, and rings every alarm now due, earliest first.
    void AdvanceTo(int64_t nowMs);

    struct Waiter;

private:
    void Forget(const Waiter* waiter);
    void RingDue();

    mutable std::mutex mutex_;
    int64_t nowMs_;
    uint64_t nextOrder_ = 0;
    std::vector<std::shared_ptr<Waiter>> waiters_;
};

}  // namespace services
