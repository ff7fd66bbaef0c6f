#pragma once
// Runs other programs side by side, each with its output in a file: the way autoplay keeps every
// playthrough in a process of its own.

#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct ChildRun {
    std::vector<std::string> args;  // the program first; passed as they are, never through a shell
    std::filesystem::path output;   // standard output and error go here
    int exitCode = -1;              // set by RunAll; -1 when it could not start or was killed
};

// Runs every child, at most `jobs` at once (at least one), and waits for all of them.
void RunAll(std::vector<ChildRun>& runs, unsigned jobs);

// This program's own executable, for running copies of it.
std::filesystem::path OwnExecutable();

}  // namespace app
