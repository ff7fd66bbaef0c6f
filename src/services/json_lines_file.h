#pragma once
// A record sink: JSON records appended to a file one a line, and this run's most recent records kept
// in memory for the state dump, so memory stays flat however long the game runs. A record goes into
// the file whole or not at all; one that cannot be written (a full disk) waits, a bounded number of
// them, and is written before the next record once the file takes it. Safe from any thread.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace services {

class JsonLinesFile {
public:
    // How many recent records stay in memory unless told otherwise.
    static constexpr std::size_t kRecentKept = 256;
    // How many unwritten records wait for the file unless told otherwise; past it the oldest are lost.
    static constexpr std::size_t kWaitingKept = 1024;

    // Creates the file's folder if needed. When the file cannot be written, that is logged once as an
    // error and the recent records are still kept in memory.
    explicit JsonLinesFile(std::filesystem::path path, std::size_t recentKept = kRecentKept, std::size_t waitingKept = kWaitingKept);
    // Tries once more to write the records still waiting.
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    void Append(nlohmann::ordered_json record);
    // The last records appended since construction (at most the number kept), oldest first.
    std::vector<nlohmann::ordered_json> Records() const;
    // Records not yet in the file, and records lost because too many waited.
    std::size_t Waiting() const;
    std::size_t Lost() const;

private:
    void Open();
    // Writes the waiting lines, oldest first, until one does not go in whole.
    void WriteWaiting();
    // Appends one line whole, or leaves the file as it was and returns why not.
    std::string WriteLine(const std::string& line);
    void ReportFailure(const std::string& reason);

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    int fd_ = -1;
    bool failed_ = false;  // logged; cleared when writing works again
    const std::size_t recentKept_;
    const std::size_t waitingKept_;
    std::deque<nlohmann::ordered_json> recent_;
    std::deque<std::string> waiting_;
    std::size_t lost_ = 0;
};

}  // namespace services
