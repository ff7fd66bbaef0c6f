#pragma once
// The work time of each frame of a run (input to the end of Present, not the wait for the next
// frame), written with its median, 95th percentile and worst when the run ends.

#include <chrono>
#include <string>
#include <vector>

namespace app {

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    // One frame's work, from its start to its end.
    void Add(Clock::time_point start, Clock::time_point end);
    // Each frame's milliseconds a line, then the summary; false when the file cannot be written.
    bool Write(const std::string& file) const;

private:
    std::vector<double> millis_;
};

}  // namespace app
