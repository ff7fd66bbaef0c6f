/*
 * Picks the folder for the user's data from an explicit path, the environment or the account
 * record, and makes sure it exists. Choose only builds a path from its arguments; Prepare feeds it
 * the process's values and touches the disk. TemporaryFallback works on its own and creates
 * nothing.
 */
#include "engine/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr const char* kAppFolder = "dralen";

// $HOME, or the account's home folder when the variable is unset.
const char* HomeFolder() {
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* account = getpwuid(getuid());
    return account ? account->pw_dir : nullptr;
}
}  // namespace

fs::path DataDir::Choose(const fs::path& explicitDir, const char* xdgDataHome, const char* home) {
    if (!explicitDir.empty()) return explicitDir;
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / kAppFolder;
    if (home && *home) return fs::path(home) / ".local" / "share" / kAppFolder;
    return {};
}

std::optional<fs::path> DataDir::Prepare(const fs::path& explicitDir) {
    const fs::path dir = Choose(explicitDir, std::getenv("XDG_DATA_HOME"), HomeFolder());
    if (dir.empty()) {
        Log::Error("Data folder: no home folder is known and no data folder was given");
        return std::nullopt;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Success from create_directories is not taken as proof: the path must also turn out to be a
    // folder, or the caller gets nullopt.
    if (!ec && !fs::is_directory(dir, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        Log::ErrorF("Data folder {} cannot be created: {}", dir.string(), ec.message());
        return std::nullopt;
    }
    return dir;
}

fs::path DataDir::TemporaryFallback() {
    std::error_code ec;
    fs::path dir = fs::temp_directory_path(ec);
    if (ec) {
        Log::WarningF("Temporary folder: {}; using /tmp", ec.message());
        // On error the returned path is empty, so it has to be replaced before the folder name is
        // added.
        dir = "/tmp";
    }
    return dir / kAppFolder;
}

}  // namespace engine
