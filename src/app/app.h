#pragma once
// Entry point: parses the command line and runs the game in a window, headless, or the validator.

namespace app {

int Main(int argc, char** argv);

}  // namespace app
