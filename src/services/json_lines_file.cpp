#include "services/json_lines_file.h"

#include "engine/log.h"

#include <system_error>

namespace services {

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::size_t recentKept)
    : path_(std::move(path)), recentKept_(recentKept) {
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
    out_.open(path_, std::ios::app);
    if (!out_) ReportFailure("cannot open for appending");
}

void JsonLinesFile::ReportFailure(const std::string& reason) {
    if (failed_) return;
    failed_ = true;
    engine::Log::ErrorF("{}: {}; only the most recent records are kept, in memory", path_.string(), reason);
}

void JsonLinesFile::Append(nlohmann::ordered_json record) {
    std::lock_guard lock(mutex_);
    if (!failed_) {
        // A parameter that is not UTF-8 is written with U+FFFD rather than stopping the game.
        out_ << record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        out_.flush();
        if (!out_) ReportFailure("write failed");
    }
    recent_.push_back(std::move(record));
    if (recent_.size() > recentKept_) recent_.pop_front();
}

std::vector<nlohmann::ordered_json> JsonLinesFile::Records() const {
    std::lock_guard lock(mutex_);
    return {recent_.begin(), recent_.end()};
}

}  // namespace services
