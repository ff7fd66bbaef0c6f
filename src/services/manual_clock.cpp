#include "services/manual_clock.h"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace services {

struct ManualClock::Waiter {
    int64_t dueMs;
    uint64_t order;  // breaks ties between alarms due at the same time: first set, first rung
    std::function<void()> ring;
    std::mutex ringing;  // held while ringing, so cancelling waits for a ring under way
    bool cancelled = false;
    std::atomic<bool> rung = false;
};

namespace {

class ManualAlarm final : public Alarm {
public:
    using Forget = std::function<void(const ManualClock::Waiter*)>;
    ManualAlarm(std::shared_ptr<ManualClock::Waiter> waiter, Forget forget) : waiter_(std::move(waiter)), forget_(std::move(forget)) {}
    ~ManualAlarm() override {
        forget_(waiter_.get());
        std::lock_guard lock(waiter_->ringing);
        waiter_->cancelled = true;
    }
    bool HasRung() const override { return waiter_->rung; }

private:
    std::shared_ptr<ManualClock::Waiter> waiter_;
    Forget forget_;
};

}  // namespace

// Waiters that have rung are no longer in the list, but their alarms still call Forget on this
// clock when destroyed, so they must go first as well.
ManualClock::~ManualClock() { assert(waiters_.empty() && "a ManualClock must outlive its alarms"); }

int64_t ManualClock::NowMs() const {
    std::lock_guard lock(mutex_);
    return nowMs_;
}

std::unique_ptr<Alarm> ManualClock::SetAlarm(int64_t dueMs, std::function<void()> ring) {
    auto waiter = std::make_shared<Waiter>();
    waiter->dueMs = dueMs;
    waiter->ring = std::move(ring);
    {
        std::lock_guard lock(mutex_);
        waiter->order = nextOrder_++;
        waiters_.push_back(waiter);
    }
    auto alarm = std::make_unique<ManualAlarm>(waiter, [this](const Waiter* w) { Forget(w); });
    // A ring that is already due runs before the caller holds the alarm, so it cannot count on the
    // handle having been stored.
    RingDue();
    return alarm;
}

void ManualClock::Advance(int64_t deltaMs) {
    if (deltaMs <= 0) return;
    AdvanceTo(NowMs() + deltaMs);
}

void ManualClock::AdvanceTo(int64_t nowMs) {
    {
        std::lock_guard lock(mutex_);
        nowMs_ = std::max(nowMs_, nowMs);
    }
    RingDue();
}

void ManualClock::Forget(const Waiter* waiter) {
    std::lock_guard lock(mutex_);
    std::erase_if(waiters_, [waiter](const auto& w) { return w.get() == waiter; });
}

void ManualClock::RingDue() {
    std::vector<std::shared_ptr<Waiter>> due;
    {
        std::lock_guard lock(mutex_);
        auto firstDue = std::stable_partition(waiters_.begin(), waiters_.end(), [this](const auto& w) { return w->dueMs > nowMs_; });
        due.assign(firstDue, waiters_.end());
        waiters_.erase(firstDue, waiters_.end());
    }
    std::sort(due.begin(), due.end(),
              [](const auto& a, const auto& b) { return a->dueMs != b->dueMs ? a->dueMs < b->dueMs : a->order < b->order; });
    // Rung outside the clock's lock, so a ring may set a new alarm.
    for (const auto& waiter : due) {
        std::lock_guard lock(waiter->ringing);
        if (waiter->cancelled) continue;
        waiter->ring();
        waiter->rung = true;
    }
}

}  // namespace services
