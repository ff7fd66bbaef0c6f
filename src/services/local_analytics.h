#pragma once
// The analytics stand-in: the dependency check answers a configured status from a worker thread (or,
// where there are no threads, on the main thread's next WaitForChecks), and events go as JSON lines
// to analytics.jsonl in the data folder.

#include "services/analytics_service.h"
#include "services/json_lines_file.h"

#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace services {

class LocalAnalytics final : public AnalyticsService {
public:
    // Where a dependency check runs its continuation.
    enum class CheckThread { Worker, MainThread };

    // `checkResult` is what every dependency check reports.
    explicit LocalAnalytics(const std::filesystem::path& dataDir, DependencyStatus checkResult = DependencyStatus::Available,
                            CheckThread checkThread = CheckThread::Worker);
    // Waits for running checks.
    ~LocalAnalytics() override;

    void SetLogLevel(AnalyticsLogLevel level) override;
    void CheckDependencies(CheckContinuation then) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetUserId(std::string userId) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;

    // Returns once every check started so far has run its continuation: joins the workers, or runs
    // the checks kept for the main thread (a headless run calls it after start-up so that its frames
    // repeat; a run without threads, every frame).
    void WaitForChecks();
    // This run's events: {"event", "params", "userId"} objects.
    std::vector<nlohmann::ordered_json> Events() const { return sink_.Records(); }

private:
    void Record(std::string_view name, nlohmann::ordered_json params);

    void AnswerCheck(const CheckContinuation& then);

    const DependencyStatus checkResult_;
    const CheckThread checkThread_;
    JsonLinesFile sink_;
    mutable std::mutex mutex_;
    AnalyticsLogLevel logLevel_ = AnalyticsLogLevel::Info;
    bool available_ = false;  // a check has reported Available
    bool collecting_ = true;
    std::string userId_;
    std::vector<std::thread> checks_;
    std::vector<CheckContinuation> mainThreadChecks_;
};

}  // namespace services
