/*
 * Keeps each watched file's last modification time as a baseline and, on each poll, reports the
 * files whose time differs from it.
 */
#include "app/file_watch.h"

namespace app {

FileWatch::Stamp FileWatch::StampOf(const std::filesystem::path& file) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(file, ec);
    // Any error reads as absent, so a file that appears later counts as changed.
    if (ec) return std::nullopt;
    return time;
}

void FileWatch::Watch(const std::vector<std::filesystem::path>& files) {
    stamps_.clear();
    for (const auto& file : files) stamps_[file] = StampOf(file);
}

std::vector<std::filesystem::path> FileWatch::Changed() {
    std::vector<std::filesystem::path> changed;
    for (auto& [file, stamp] : stamps_)
        if (Stamp now = StampOf(file); now != stamp) {
            stamp = now;
            changed.push_back(file);
        }
    return changed;
}

}  // namespace app
