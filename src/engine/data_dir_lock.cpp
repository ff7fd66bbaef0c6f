#include "engine/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "engine/log.h"

namespace engine {

std::optional<DataDirLock> DataDirLock::Acquire(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / "dralen.lock";
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A folder that takes no lock file cannot be shared safely either; play on, as its store will.
        Log::WarningF("Data folder {}: cannot make the lock file ({}); another copy of the game would not be noticed",
                      dir.string(), std::strerror(errno));
        return DataDirLock(-1);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        char holder[32] = {};
        const ssize_t got = ::pread(fd, holder, sizeof holder - 1, 0);
        ::close(fd);
        Log::ErrorF("Another copy of the game (process {}) is using the data folder {}; close it, or give this one "
                    "another folder with --data-dir",
                    got > 0 ? std::string(holder, static_cast<size_t>(got)) : "unknown", dir.string());
        return std::nullopt;
    }
    // The holder's process id, for the message a second copy shows. Written over the last one and
    // then cut to length, so the file keeps its block: freeing it waits on the file system's journal.
    const std::string pid = std::to_string(::getpid());
    if (::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()) ||
        ::ftruncate(fd, static_cast<off_t>(pid.size())) != 0)
        Log::WarningF("Data folder {}: cannot note this process in the lock file", dir.string());
    return DataDirLock(fd);
}

DataDirLock::DataDirLock(DataDirLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
