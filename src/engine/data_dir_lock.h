#pragma once
// DataDirLock: one running copy of the game per data folder, held through locks that the system
// releases when the process ends, however it ends.

#include <filesystem>
#include <optional>

namespace engine {

class DataDirLock {
public:
    // Takes the folder's lock; nullopt, after logging which process holds it, when another copy has
    // it. The folder itself is locked, so that no state of its lock file lets two copies in; the
    // lock file, when it is a regular file of our own (never a link), also carries this process's id
    // for the message a second copy shows.
    static std::optional<DataDirLock> Acquire(const std::filesystem::path& dir);

    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

private:
    DataDirLock(int folder, int file) : folder_(folder), file_(file) {}
    int folder_;
    int file_;
};

}  // namespace engine
