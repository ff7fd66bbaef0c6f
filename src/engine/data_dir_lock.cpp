#include "engine/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Opens `file` without following a link or waiting on a FIFO; -1, with why in `problem`, unless it
// is a regular file with no other name: a hard link to the store would be written through as well.
int OpenOwnFile(const fs::path& file, int flags, std::string& problem) {
    const int fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
        problem = !S_ISREG(info.st_mode) ? "it is not a regular file" : "it has another name too (a hard link)";
        ::close(fd);
        return -1;
    }
    return fd;
}

// Takes `fd`'s lock: 1 when taken, 0 when another holds it, -1 when this file system takes no lock.
int TryLock(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 1;
    return errno == EWOULDBLOCK ? 0 : -1;
}

// The process id the holder noted in its lock file, or "unknown".
std::string Holder(const fs::path& file) {
    std::string problem;
    const int fd = OpenOwnFile(file, O_RDONLY, problem);
    if (fd < 0) return "unknown";
    char holder[32] = {};
    const ssize_t got = ::pread(fd, holder, sizeof holder - 1, 0);
    ::close(fd);
    return got > 0 ? std::string(holder, static_cast<size_t>(got)) : "unknown";
}

void Close(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

std::optional<DataDirLock> DataDirLock::Acquire(const fs::path& dir) {
    const fs::path file = dir / "dralen.lock";
    std::string fileProblem;
    int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::string folderProblem = folder < 0 ? std::strerror(errno) : "";
    int fd = OpenOwnFile(file, O_RDWR | O_CREAT, fileProblem);
    // Both locks, so that a copy that knows only the lock file is refused too.
    for (int* lock : {&folder, &fd}) {
        if (*lock < 0) continue;
        const int taken = TryLock(*lock);
        if (taken == 1) continue;
        if (taken < 0) {
            Close(*lock);
            continue;
        }
        Close(folder);
        Close(fd);
        Log::ErrorF(
            "Another copy of the game (process {}) is using the data folder {}; close it, or give this one "
            "another folder with --data-dir",
            Holder(file), dir.string());
        return std::nullopt;
    }
    if (fd < 0) {
        if (folder < 0) {
            // A folder that takes no lock cannot be shared safely either; play on, as its store will.
            Log::WarningF(
                "Data folder {}: cannot lock it ({}) nor use its lock file {} ({}); another copy of the game "
                "would not be noticed",
                dir.string(), folderProblem.empty() ? "no locks on this file system" : folderProblem, file.string(),
                fileProblem.empty() ? "no locks on this file system" : fileProblem);
        } else if (!fileProblem.empty()) {
            Log::WarningF("Data folder {}: the lock file {} is left as it is ({}); the folder itself is locked instead", dir.string(),
                          file.string(), fileProblem);
        }
        return DataDirLock(folder, -1);
    }
    // The holder's process id, for the message a second copy shows. Written over the last one and
    // then cut to length, so the file keeps its block: freeing it waits on the file system's journal.
    const std::string pid = std::to_string(::getpid());
    if (::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()) || ::ftruncate(fd, static_cast<off_t>(pid.size())) != 0)
        Log::WarningF("Data folder {}: cannot note this process in the lock file", dir.string());
    return DataDirLock(folder, fd);
}

DataDirLock::DataDirLock(DataDirLock&& other) noexcept : folder_(std::exchange(other.folder_, -1)), file_(std::exchange(other.file_, -1)) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    std::swap(folder_, other.folder_);
    std::swap(file_, other.file_);
    return *this;
}

DataDirLock::~DataDirLock() {
    Close(folder_);
    Close(file_);
}

}  // namespace engine
