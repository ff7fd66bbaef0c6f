#pragma once
// A record sink: JSON records appended to a file one a line, and this run's records kept in memory
// for the state dump. Safe from any thread.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace services {

class JsonLinesFile {
public:
    // Creates the file's folder if needed. When the file cannot be written, that is logged once as an
    // error and the records are still kept in memory.
    explicit JsonLinesFile(std::filesystem::path path);

    void Append(nlohmann::ordered_json record);
    // Every record appended since construction, oldest first.
    std::vector<nlohmann::ordered_json> Records() const;

private:
    void ReportFailure(const std::string& reason);

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::ofstream out_;
    bool failed_ = false;
    std::vector<nlohmann::ordered_json> records_;
};

}  // namespace services
