#pragma once
// What differs between running natively and running in a browser page, chosen when the program is
// linked: the frame loop's driver, worker threads, the services' clock, how saved data lasts, and
// the device's motion preference and vibrator.

#include <functional>
#include <memory>
#include <string_view>

#include "services/clock.h"

namespace host {

// Runs `frame` once per displayed frame until it returns false, then `done`. Natively a loop that
// returns after `done`; in the browser the page's animation frames drive it and the call returns at
// once, the run living on after main has returned.
void RunFrames(std::function<bool()> frame, std::function<void()> done);
// True in a browser page: RunFrames already calls at the display's rate, so a frame must not wait,
// and the page knows the screen's insets.
bool IsBrowserPage();
// False in the browser: a page served without cross-origin isolation cannot start a thread.
bool HasWorkerThreads();
// The machine's clock for the services' wall-clock waits, its alarms ringing on worker threads; null
// where there are none, and the waits then follow the frames' real time on the main thread.
std::unique_ptr<services::Clock> MachineClock();
// Called after each write to the data folder: the browser copies it to IndexedDB at once, so that a
// closed tab loses nothing; natively the file is already on disk.
void KeepDataDir();
// The system asks for less motion: the browser's prefers-reduced-motion; natively never.
bool PrefersReducedMotion();
// The device has a vibrator the game may use: in a browser that offers the Vibration API.
bool CanVibrate();
// A buzz of `milliseconds` where CanVibrate, else nothing.
void Vibrate(int milliseconds);
// Whether the asset at `path` is still being downloaded (a level the page fetches after its first
// frame); asking moves it to the front. Natively everything is on disk.
bool StillArriving(std::string_view path);

}  // namespace host
