/*
 * Runs the game inside a browser page: the browser's main loop calls the frames, and the other
 * host calls give fixed answers or go to the page.
 */
#include "platform/host.h"

#include <emscripten.h>

#include <string>

#include "platform/web/web_page.h"

namespace host {
namespace {

struct Frames {
    std::function<bool()> frame;
    std::function<void()> done;
};

void RunOneFrame(void* arg) {
    auto* frames = static_cast<Frames*>(arg);
    if (frames->frame()) return;
    emscripten_cancel_main_loop();
    // The loop is cancelled first so that no later frame gets the freed pointer; done is stored
    // inside frames, so the delete must come after it.
    frames->done();
    delete frames;
    dralen_web_game_ended();
}

}  // namespace

void RunFrames(std::function<bool()> frame, std::function<void()> done) {
    // Every animation frame, and main returns at once: the run lives on the heap.
    emscripten_set_main_loop_arg(RunOneFrame, new Frames{std::move(frame), std::move(done)}, 0, 0);
}

bool IsBrowserPage() { return true; }

bool HasWorkerThreads() { return false; }

std::unique_ptr<services::Clock> MachineClock() { return nullptr; }

void KeepDataDir() { dralen_web_sync_data_dir(); }

bool PrefersReducedMotion() { return dralen_web_prefers_reduced_motion() != 0; }

bool CanVibrate() { return dralen_web_can_vibrate() != 0; }

void Vibrate(int milliseconds) { dralen_web_vibrate(milliseconds); }

// Copied because a string_view need not end in a null character, which the page's function needs.
bool StillArriving(std::string_view path) { return dralen_web_still_arriving(std::string(path).c_str()) != 0; }

}  // namespace host
