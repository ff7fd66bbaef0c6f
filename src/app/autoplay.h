#pragma once
// `dralen autoplay`: plays every level headless, its right path to the win and each wrong item of
// each stage, checks what every playthrough left behind, and reports one line per level.

#include <cstdint>
#include <string>

namespace app {

struct AutoplayOptions {
    std::string assets;  // resource root
    int first = 1;       // one-based levels to play, inclusive; last < 0: up to the configured count
    int last = -1;
    std::string shots;  // when set: each choice screen and outcome as PNGs, and a contact sheet a level
    uint64_t seed = 1;
    std::string lang;      // the playthroughs' language code; empty: each run's own choice
    unsigned jobs = 0;     // playthroughs at once; 0: one a core
    bool framing = false;  // also play every path on five screen shapes with a notch, checking what each moment is about is seen
};

// Parses "A-B" or "A" into one-based bounds; false when it is neither.
bool ParseLevelRange(const std::string& text, int& first, int& last);

// Runs the autoplay; 0 when every check held, 1 naming each failure, 2 for a bad request.
int Autoplay(const AutoplayOptions& options);

}  // namespace app
