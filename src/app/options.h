#pragma once
// What the command line asks of one run of the game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/screen_options.h"

namespace app {

struct Screenshot {
    float time;        // game seconds
    std::string file;  // PNG to write
};

struct Options {
    std::string assets;   // resource root
    std::string dataDir;  // user data folder; empty: the platform's default
    uint64_t seed = 1;
    bool headless = false;
    bool realTime = false;   // headless: frames keep to the wall clock
    float seconds = -1;      // headless: stop after this much game time (< 0: no limit unless a script ends)
    std::string script;      // headless: steps to run
    std::string dumpState;   // write the state dump here when the run ends
    bool console = false;    // the log console open at start
    std::string services;    // how the ad, analytics and review stand-ins behave; empty: the shipped file
    std::string lang;        // this run's language code ("en", "zh", "xx"); empty: the stored or the system's
    std::string frameStats;  // write each frame's work time and their summary here when the run ends
    bool framing = false;    // follow when each focus object came into view, for the state dump's framing
    bool builder = false;    // builder mode: the reload button, and levels read again when their files change
    int level = 0;           // one-based level to start at in place of the saved one; 0: the saved one
    int stage = 0;           // with `level`: one-based stage to start at; 0: the first
    std::vector<Screenshot> screenshots;
    std::optional<ScreenSize> screen;        // the screen's size; none: the window's and the run's defaults
    std::optional<engine::Insets> safeArea;  // simulated insets in place of the display's
};

}  // namespace app
