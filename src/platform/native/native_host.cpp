/*
 * The native answers to the host's questions: RunFrames blocks the caller until a frame returns
 * false and then calls `done`, the clock is a SteadyClock, and the rest are constants or do
 * nothing.
 */
#include "platform/host.h"

#include "services/steady_clock.h"

namespace host {

void RunFrames(std::function<bool()> frame, std::function<void()> done) {
    while (frame()) {}
    done();
}

bool IsBrowserPage() { return false; }

bool HasWorkerThreads() { return true; }

std::unique_ptr<services::Clock> MachineClock() { return std::make_unique<services::SteadyClock>(); }

void KeepDataDir() {}

bool PrefersReducedMotion() { return false; }

bool CanVibrate() { return false; }

void Vibrate(int) {}

bool StillArriving(std::string_view) { return false; }

}  // namespace host
