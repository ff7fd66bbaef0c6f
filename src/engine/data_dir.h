#pragma once
// DataDir: where the user's data lives (preference store, device id, analytics files).

#include <filesystem>
#include <optional>

namespace engine {

class DataDir {
public:
    DataDir() = delete;

    // `explicitDir` when not empty, else `xdgDataHome`/dralen, else `home`/.local/share/dralen. A null, empty or
    // relative `xdgDataHome` counts as unset. Empty when there is nothing to build on.
    static std::filesystem::path Choose(const std::filesystem::path& explicitDir, const char* xdgDataHome, const char* home);
    // The folder chosen from this process's environment, created if missing; nullopt after logging why not.
    static std::optional<std::filesystem::path> Prepare(const std::filesystem::path& explicitDir = {});
    // The folder for a run's files when there is no data folder: the system's temporary folder, or
    // /tmp when that one (TMPDIR) is not a folder. Never throws; the folder may still be unusable.
    static std::filesystem::path TemporaryFallback();
};

}  // namespace engine
