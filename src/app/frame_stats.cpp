/*
 * Gathers a run's per-frame work times and fills in memory and writes them out as text at the end.
 * Add puts one entry in each of two parallel lists, so an index means the same frame in both.
 * Write sorts copies, which leaves the lists themselves in frame order.
 */
#include "app/frame_stats.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace app {
namespace {

// The nearest-rank percentile of `sorted`, which is not empty.
double Percentile(const std::vector<double>& sorted, double fraction) {
    // With 10 values, 0.95 gives 9.5, rounded up to rank 10, index 9: the largest. The clamp keeps
    // a rank of 0 from indexing before the start.
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

void FrameStats::Add(Clock::time_point start, Clock::time_point end, float fill) {
    millis_.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    fills_.push_back(fill);
}

void FrameStats::SetBoot(Clock::time_point start, Clock::time_point firstFrameShown) {
    bootMillis_ = std::chrono::duration<double, std::milli>(firstFrameShown - start).count();
}

bool FrameStats::Write(const std::string& file) const {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    fmt::print(out, "# work time of each frame in ms, from its input to the end of its Present; the pixels it filled, in screens\n");
    for (size_t i = 0; i < millis_.size(); ++i) fmt::print(out, "{:.3f} {:.2f}\n", millis_[i], fills_[i]);
    std::vector<double> sorted = millis_;
    std::sort(sorted.begin(), sorted.end());
    fmt::print(out, "frames {}\n", sorted.size());
    if (!sorted.empty())
        fmt::print(out, "median_ms {:.3f}\np95_ms {:.3f}\nworst_ms {:.3f}\n", Percentile(sorted, 0.5), Percentile(sorted, 0.95),
                   sorted.back());
    if (!sorted.empty()) fmt::print(out, "boot_to_first_frame_ms {:.3f}\n", bootMillis_);
    // Frames left undrawn (a still screen) fill nothing and are not counted.
    std::vector<double> drawn;
    for (const float f : fills_)
        if (f > 0) drawn.push_back(f);
    std::sort(drawn.begin(), drawn.end());
    fmt::print(out, "drawn_frames {}\n", drawn.size());
    if (!drawn.empty()) fmt::print(out, "median_fill {:.2f}\nmost_fill {:.2f}\n", Percentile(drawn, 0.5), drawn.back());
    // Closing flushes what is still buffered, so a write that fails this late makes the result
    // false.
    return std::fclose(out) == 0;
}

}  // namespace app
