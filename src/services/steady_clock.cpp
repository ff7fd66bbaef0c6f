#include "services/steady_clock.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace services {
namespace {

class SteadyAlarm final : public Alarm {
public:
    SteadyAlarm(std::chrono::steady_clock::time_point due, std::function<void()> ring)
        : worker_([this, due, ring = std::move(ring)](std::stop_token stop) {
              // Nothing ever notifies this variable: the wait ends at the due time or on a stop request.
              std::mutex mutex;
              std::condition_variable_any never;
              std::unique_lock lock(mutex);
              never.wait_until(lock, stop, due, [] { return false; });
              if (stop.stop_requested()) return;
              ring();
              rung_ = true;
          }) {}

    bool HasRung() const override { return rung_; }

private:
    std::atomic<bool> rung_ = false;  // declared before the worker, which writes it
    std::jthread worker_;             // its destructor requests a stop and joins
};

}  // namespace

SteadyClock::SteadyClock() : start_(std::chrono::steady_clock::now()) {}

int64_t SteadyClock::NowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
}

std::unique_ptr<Alarm> SteadyClock::SetAlarm(int64_t dueMs, std::function<void()> ring) {
    return std::make_unique<SteadyAlarm>(start_ + std::chrono::milliseconds(dueMs), std::move(ring));
}

}  // namespace services
