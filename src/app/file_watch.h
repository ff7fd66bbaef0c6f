#pragma once
// Notices files changed on disk, by their modification times, polled: builder mode's watch over the
// level being built, the catalogues and the pictures the level uses.

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace app {

class FileWatch {
public:
    // Watches these files from now on, in place of the ones before, as they are now.
    void Watch(const std::vector<std::filesystem::path>& files);
    // The watched files written, created or removed since the last call (or Watch), in path order.
    std::vector<std::filesystem::path> Changed();

private:
    using Stamp = std::optional<std::filesystem::file_time_type>;  // none: the file is absent
    static Stamp StampOf(const std::filesystem::path& file);

    std::map<std::filesystem::path, Stamp> stamps_;
};

}  // namespace app
