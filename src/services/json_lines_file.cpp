#include "services/json_lines_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/log.h"

namespace services {
namespace {

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

// The length of the file once a last line left unfinished (by a kill, or by an older version on a
// full disk) is cut off, so that the next record starts a line of its own.
off_t CompleteLength(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return -1;
    char block[4096];
    for (off_t end = info.st_size; end > 0;) {
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof block));
        if (pread(fd, block, static_cast<size_t>(end - start), start) != end - start) return -1;
        for (off_t i = end - start; i-- > 0;)
            if (block[i] == '\n') return start + i + 1;
        end = start;
    }
    return 0;
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::size_t recentKept, std::size_t waitingKept)
    : path_(std::move(path)), recentKept_(recentKept), waitingKept_(std::max<std::size_t>(1, waitingKept)) {
    Open();
}

JsonLinesFile::~JsonLinesFile() {
    std::lock_guard lock(mutex_);
    WriteWaiting();
    if (!waiting_.empty())
        engine::Log::ErrorF("{}: {} record(s) could not be written before the game closed", path_.string(), waiting_.size());
    if (fd_ >= 0) close(fd_);
}

void JsonLinesFile::Open() {
    std::error_code error;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), error);
    if (error) {
        ReportFailure(error.message());
        return;
    }
    // A FIFO or a device in its place would block the start, or take the records nowhere.
    if (std::filesystem::exists(std::filesystem::symlink_status(path_, error)) &&
        !std::filesystem::is_regular_file(std::filesystem::status(path_, error))) {
        ReportFailure("is not a regular file, left as it is");
        return;
    }
    fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        ReportFailure("cannot open for appending: " + ErrnoText());
        return;
    }
    const off_t length = CompleteLength(fd_);
    struct stat info {};
    if (length >= 0 && fstat(fd_, &info) == 0 && length < info.st_size && ftruncate(fd_, length) == 0)
        engine::Log::WarningF("{}: its last line was unfinished; its {} byte(s) are dropped", path_.string(), info.st_size - length);
}

void JsonLinesFile::ReportFailure(const std::string& reason) {
    if (failed_) return;
    failed_ = true;
    engine::Log::ErrorF("{}: {}; the records wait in memory (at most {}) to be written when the file takes them", path_.string(), reason,
                        waitingKept_);
}

std::string JsonLinesFile::WriteLine(const std::string& line) {
    const off_t before = lseek(fd_, 0, SEEK_END);
    for (size_t done = 0; done < line.size();) {
        const ssize_t n = write(fd_, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string reason = n < 0 ? "write failed: " + ErrnoText() : "write failed";
            // The part that went in would be a broken line, and the next record glued to it.
            if (done > 0 && (before < 0 || ftruncate(fd_, before) != 0))
                engine::Log::ErrorF("{}: a part-written record could not be cut off: {}", path_.string(), ErrnoText());
            return reason;
        }
        done += static_cast<size_t>(n);
    }
    return {};
}

void JsonLinesFile::WriteWaiting() {
    if (fd_ < 0) Open();
    if (fd_ < 0) return;
    const std::size_t held = waiting_.size();
    while (!waiting_.empty()) {
        const std::string failure = WriteLine(waiting_.front());
        if (!failure.empty()) {
            ReportFailure(failure);
            return;
        }
        waiting_.pop_front();
    }
    if (failed_) {
        failed_ = false;
        engine::Log::InfoF("{}: written again: {} waiting record(s) written, {} lost in all", path_.string(), held, lost_);
    }
}

void JsonLinesFile::Append(nlohmann::ordered_json record) {
    std::lock_guard lock(mutex_);
    // A parameter that is not UTF-8 is written with U+FFFD rather than stopping the game.
    waiting_.push_back(record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n');
    WriteWaiting();
    if (waiting_.size() > waitingKept_) {
        waiting_.pop_front();
        ++lost_;
    }
    recent_.push_back(std::move(record));
    if (recent_.size() > recentKept_) recent_.pop_front();
}

std::vector<nlohmann::ordered_json> JsonLinesFile::Records() const {
    std::lock_guard lock(mutex_);
    return {recent_.begin(), recent_.end()};
}

std::size_t JsonLinesFile::Waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

std::size_t JsonLinesFile::Lost() const {
    std::lock_guard lock(mutex_);
    return lost_;
}

}  // namespace services
