#pragma once
// The work time of each frame of a run (input to the end of Present, not the wait for the next
// frame) and the pixels it filled, written with their median, 95th percentile and worst, and the
// boot's time to the first frame drawn, when the run ends.

#include <chrono>
#include <string>
#include <vector>

namespace app {

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    // One frame's work, from its start to its end, and the pixels it filled in screens (0: not drawn).
    void Add(Clock::time_point start, Clock::time_point end, float fill);
    // The start's work, from the start of boot to the end of the first frame's drawing.
    void SetBoot(Clock::time_point start, Clock::time_point firstFrameShown);
    // Whether no frame has been added yet.
    bool empty() const { return millis_.empty(); }
    // Each frame's milliseconds a line, then the summary; false when the file cannot be written.
    bool Write(const std::string& file) const;

private:
    std::vector<double> millis_;
    std::vector<float> fills_;
    double bootMillis_ = 0;
};

}  // namespace app
