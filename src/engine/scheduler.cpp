/*
 * Keeps two lists, delayed calls and suspended routines, and works through both in Run, calls
 * first. Cancelling or stopping only marks an entry (a flag for a call, a null handle for a
 * routine), and Run erases the marked ones after each pass, so game code may cancel, stop or start
 * things while a pass is under way. Each entry holds its host twice: a Ref that tells whether the
 * component still exists, and a raw address that is only compared.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {

// The scheduler owns the frames of suspended routines; entries already ended have a null handle
// and are skipped.
Scheduler::~Scheduler() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
}

void Scheduler::Invoke(Component& host, std::string name, double due, double repeatEvery, std::function<void()> fn) {
    invokes_.push_back({nextSeq_++, Ref<Component>(&host), &host, std::move(name), due, repeatEvery, std::move(fn)});
}

void Scheduler::CancelInvoke(const Component& host) {
    for (auto& i : invokes_)
        if (i.hostKey == &host) i.cancelled = true;
}

void Scheduler::CancelInvoke(const Component& host, std::string_view name) {
    for (auto& i : invokes_)
        if (i.hostKey == &host && i.name == name) i.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& host, std::string_view name) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const PendingInvoke& i) { return !i.cancelled && i.hostKey == &host && i.name == name; });
}

bool Scheduler::Resume(Routine::Handle handle) {
    handle.resume();
    return !handle.done();
}

// Takes the frame over from the routine and runs its first step at once, before the routine is
// listed. An id is returned only if it is still unfinished after that step; otherwise the frame is
// destroyed and the result is 0, which no routine has as its id.
RoutineHandle Scheduler::Start(Component& host, Routine routine, World& world) {
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    if (!host.isActiveAndEnabled()) {
        Log::ErrorF("Routine not started: '{}' is inactive", host.gameObject().Path());
        handle.destroy();
        return 0;
    }
    handle.promise().world = &world;
    const RoutineHandle id = nextRoutine_++;
    Ref<Component> hostRef(&host);
    // The step may destroy its own host, so the Ref is tested before the host is used again.
    if (!Resume(handle) || !hostRef || !host.isActiveAndEnabled()) {
        handle.destroy();
        return 0;
    }
    routines_.push_back({id, hostRef, &host, handle, world.time().frameCount});
    return id;
}

void Scheduler::End(RunningRoutine& r) {
    // Destroying the frame of the routine that is running would pull its stack from under it.
    if (r.id == stepping_)
        steppingEnded_ = true;
    else
        r.handle.destroy();
    // The null handle marks the entry as ended, which prevents a second destroy and hides it from
    // RoutineCount.
    r.handle = nullptr;
}

void Scheduler::Stop(RoutineHandle id) {
    for (auto& r : routines_)
        if (r.id == id && r.handle) End(r);
}

void Scheduler::StopAll(const Component& host) {
    for (auto& r : routines_)
        if (r.hostKey == &host && r.handle) End(r);
}

int Scheduler::RoutineCount(const Component& host) const {
    return static_cast<int>(
        std::count_if(routines_.begin(), routines_.end(), [&](const RunningRoutine& r) { return r.handle && r.hostKey == &host; }));
}

bool Scheduler::IsDue(const RoutineWait& wait, const Time& time) {
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        // The slack makes a wait until 2.0 end at a clock of 1.999995, rather than a frame late
        // because of rounding.
        case RoutineWait::Kind::GameTime: return time.gameClock + kEpsilon >= wait.until;
        case RoutineWait::Kind::RealTime: return time.realClock + kEpsilon >= wait.until;
        case RoutineWait::Kind::Until: return !wait.predicate || wait.predicate();
    }
    return true;
}

void Scheduler::Run(const Time& time) {
    // Delayed calls: the ones due now, in due order; calls added meanwhile wait for a later frame.
    const uint64_t lastSeq = nextSeq_;
    std::vector<size_t> due;
    for (size_t i = 0; i < invokes_.size(); ++i)
        if (!invokes_[i].cancelled && invokes_[i].seq < lastSeq && invokes_[i].due <= time.gameClock + kEpsilon) due.push_back(i);
    std::vector<uint64_t> order;
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return invokes_[a].due != invokes_[b].due ? invokes_[a].due < invokes_[b].due : invokes_[a].seq < invokes_[b].seq;
    });
    // Sequence numbers are kept instead of indices or pointers, as a call may add entries and move
    // the vector.
    for (size_t i : due) order.push_back(invokes_[i].seq);
    for (uint64_t seq : order) {
        auto it = std::find_if(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) { return p.seq == seq; });
        if (it == invokes_.end() || it->cancelled) continue;
        if (!it->host) {
            it->cancelled = true;
            continue;
        }
        // The function is copied because the call may grow the list, which would move the entry it
        // is stored in.
        std::function<void()> fn = it->fn;
        if (it->repeatEvery >= 0) {
            // The next time counts from the previous due time, not from the clock, so delays don't
            // add up: due at 1.0 every 0.5 and run at 1.02, it is next due at 1.5. The minimum
            // keeps a zero interval moving forward.
            it->due += std::max(it->repeatEvery, 1e-6);
        } else {
            // Marked before the call, so the function already sees itself as no longer pending and
            // can schedule the same name again.
            it->cancelled = true;
        }
        fn();
    }
    std::erase_if(invokes_, [](const PendingInvoke& p) { return p.cancelled; });

    // Routines: each one whose wait is over takes one step; those started this frame wait for the next.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        RunningRoutine& r = routines_[i];
        if (!r.handle) continue;
        if (!r.host || !r.host->isActiveAndEnabled()) {
            r.handle.destroy();
            r.handle = nullptr;
            continue;
        }
        // A routine started in frame 10 that waits for the next frame is passed over while the
        // count is still 10.
        if (r.startedFrame >= time.frameCount && r.handle.promise().wait.kind == RoutineWait::Kind::NextFrame) continue;
        if (!IsDue(r.handle.promise().wait, time)) continue;
        // Handle and id are copied because the reference may dangle once the step has run.
        Routine::Handle h = r.handle;
        const RoutineHandle id = r.id;
        const RoutineHandle outer = std::exchange(stepping_, id);
        const bool outerEnded = std::exchange(steppingEnded_, false);
        const bool alive = Resume(h);
        const bool endedDuringStep = std::exchange(steppingEnded_, outerEnded);
        stepping_ = outer;
        if (endedDuringStep) {
            // End has already cleared the entry's handle, so this copy is the last way to the
            // frame.
            h.destroy();
            continue;
        }
        // The step may have stopped this routine or added others (which can move the vector).
        auto it = std::find_if(routines_.begin(), routines_.end(), [&](const RunningRoutine& x) { return x.id == id; });
        if (it != routines_.end() && it->handle && !alive) {
            it->handle.destroy();
            it->handle = nullptr;
        }
    }
    std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

}  // namespace engine
