#pragma once
// A record sink: JSON records appended to a file one a line, and this run's most recent records kept
// in memory for the state dump, so memory stays flat however long the game runs. Safe from any thread.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace services {

class JsonLinesFile {
public:
    // How many recent records stay in memory unless told otherwise.
    static constexpr std::size_t kRecentKept = 256;

    // Creates the file's folder if needed. When the file cannot be written, that is logged once as an
    // error and the recent records are still kept in memory.
    explicit JsonLinesFile(std::filesystem::path path, std::size_t recentKept = kRecentKept);

    void Append(nlohmann::ordered_json record);
    // The last records appended since construction (at most the number kept), oldest first.
    std::vector<nlohmann::ordered_json> Records() const;

private:
    void ReportFailure(const std::string& reason);

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::ofstream out_;
    bool failed_ = false;
    const std::size_t recentKept_;
    std::deque<nlohmann::ordered_json> recent_;
};

}  // namespace services
