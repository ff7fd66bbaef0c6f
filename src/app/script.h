#pragma once
// A test script: one step a line, parsed up front so that a bad line fails before the run starts.
//
//   wait 1.5                     seconds of the run (they pass while the game is paused too)
//   wait_active Main/Menu/Start 5
//   wait_popup winPopup 10       a popup field of Menu
//   tap Main/Menu/Start          the centre of an object, through the real hit test
//   tap_at 540 1800              screen pixels
//   choose right 10              the item whose clip is a Pass clip (wrong: a Fail clip; N: the Nth)
//   wait_choices 10              until the stage's choices could be tapped, tapping none
//   key space                    the same path as the window's keyboard; names in any case
//   screenshot out.png
//   dump state.json

#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScriptStep {
    enum class Kind { Wait, WaitActive, WaitPopup, WaitChoices, Tap, TapAt, Choose, Key, Screenshot, Dump };
    Kind kind;
    int line;            // 1-based line in the file
    std::string target;  // path, popup name, key name, file, or right/wrong/N
    float x = 0, y = 0;  // TapAt
    float seconds = 0;   // Wait: duration; waits with a timeout: the timeout
    int item = 0;        // Choose: N, the 1-based item; 0 for right or wrong
};

struct ScriptError {
    int line;
    std::string message;
};

// Parses a script's text; on the first bad line, returns nothing and fills `error`.
std::optional<std::vector<ScriptStep>> ParseScript(const std::string& text, ScriptError& error);

}  // namespace app
