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
    static std::filesystem::path Choose(const std::filesystem::path& explicitDir, const char* xdgDataHome,
                                        const char* home);
    // The folder chosen from this process's environment, created if missing; nullopt after logging why not.
    static std::optional<std::filesystem::path> Prepare(const std::filesystem::path& explicitDir = {});
};

}  // namespace engine
