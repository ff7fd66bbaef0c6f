#pragma once
// DataDirLock: one running copy of the game per data folder, held through a lock file that the system
// releases when the process ends, however it ends.

#include <filesystem>
#include <optional>

namespace engine {

class DataDirLock {
public:
    // Takes the folder's lock; nullopt, after logging which process holds it, when another copy has it.
    static std::optional<DataDirLock> Acquire(const std::filesystem::path& dir);

    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

private:
    explicit DataDirLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
