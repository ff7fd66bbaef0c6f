#pragma once
// SmallDisk: a real tmpfs of a few pages, mounted over a folder (a scratch one unless given) in a
// mount namespace of this process's own (children it starts see it too), to be filled up or made read-only. Where the system
// allows no such mount, Problem() says why and the test skips.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scratch_dir.h"

class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path over = {}, size_t bytes = 256 * 1024)
        : path_(over.empty() ? scratch_.Path() : std::move(over)) {
        if (!EnterOwnMountNamespace()) return;
        std::error_code ec;
        std::filesystem::create_directories(path_, ec);
        const std::string options = "size=" + std::to_string(bytes);
        if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            problem_ = std::string("mount: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    }

    // Empty when the disk is mounted.
    const std::string& Problem() const { return problem_; }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Takes every free byte, so that the next write fails for want of space.
    void Fill() {
        const int fd = ::open((path_ / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const std::vector<char> block(4096, 'x');
        while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {}
        for (size_t size = 2048; fd >= 0 && size > 0; size /= 2)
            while (::write(fd, block.data(), size) > 0) {}
        if (fd >= 0) ::close(fd);
    }
    // Gives the space taken by Fill back.
    void Free() { std::filesystem::remove(path_ / kFiller); }
    // Remounts the disk read-only, or writable again: a real EROFS for every write.
    bool SetReadOnly(bool readOnly) {
        return ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
    }

private:
    static constexpr const char* kFiller = "filler";

    bool EnterOwnMountNamespace() {
        if (::unshare(CLONE_NEWNS) != 0) {
            // Without the privilege, a user namespace of its own grants it (a single-threaded process only).
            const uid_t uid = ::getuid();
            const gid_t gid = ::getgid();
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                problem_ = std::string("unshare: ") + std::strerror(errno);
                return false;
            }
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            problem_ = std::string("private mounts: ") + std::strerror(errno);
            return false;
        }
        return true;
    }

    ScratchDir scratch_;
    std::filesystem::path path_;
    bool mounted_ = false;
    std::string problem_;
};
