#pragma once
// The real clock: the machine's steady time; each alarm waits on a worker thread of its own.

#include "services/clock.h"

#include <chrono>

namespace services {

class SteadyClock final : public Clock {
public:
    SteadyClock();
    int64_t NowMs() const override;
    std::unique_ptr<Alarm> SetAlarm(int64_t dueMs, std::function<void()> ring) override;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace services
