/*
 * Each awaitable records its wait in the coroutine's promise, where whoever resumes the routine
 * can read it.
 */
#include "engine/routine.h"

#include <exception>

#include "engine/log.h"
#include "engine/world.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight to learn its type. Returning normally afterwards ends
        // the routine at its final suspend instead of passing the exception to the resumer.
        throw;
    } catch (const std::exception& e) {
        Log::ErrorF("Routine failed: {}", e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown error");
    }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    // Stores a deadline, not a duration: 0.5 seconds at clock 12 gives 12.5. The promise's world
    // must be set before the routine first runs.
    p.wait = {RoutineWait::Kind::GameTime, p.world->time().gameClock + seconds, {}};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = {RoutineWait::Kind::RealTime, p.world->time().realClock + seconds, {}};
}

void NextFrame::await_suspend(Routine::Handle h) const { h.promise().wait = {RoutineWait::Kind::NextFrame, 0, {}}; }

void WaitUntil::await_suspend(Routine::Handle h) const { h.promise().wait = {RoutineWait::Kind::Until, 0, predicate}; }

}  // namespace engine
