#include "services/local_analytics.h"

#include "engine/log.h"

namespace services {

LocalAnalytics::LocalAnalytics(const std::filesystem::path& dataDir, DependencyStatus checkResult, CheckThread checkThread)
    : checkResult_(checkResult), checkThread_(checkThread), sink_(dataDir / "analytics.jsonl") {}

// The check threads use this object, and destroying a std::thread that is still joinable ends the
// process, so they are joined first. Kept continuations also run here.
LocalAnalytics::~LocalAnalytics() { WaitForChecks(); }

void LocalAnalytics::SetLogLevel(AnalyticsLogLevel level) {
    std::lock_guard lock(mutex_);
    logLevel_ = level;
}

void LocalAnalytics::CheckDependencies(CheckContinuation then) {
    std::lock_guard lock(mutex_);
    if (checkThread_ == CheckThread::MainThread)
        mainThreadChecks_.push_back(std::move(then));
    else
        checks_.emplace_back([this, then = std::move(then)] { AnswerCheck(then); });
}

void LocalAnalytics::AnswerCheck(const CheckContinuation& then) {
    {
        // Availability is set before the continuation runs, so events it logs can count. The lock
        // ends with this block because the continuation may call methods that take it.
        std::lock_guard lock(mutex_);
        available_ = checkResult_ == DependencyStatus::Available;
    }
    if (then) then(checkResult_);
}

void LocalAnalytics::WaitForChecks() {
    std::vector<std::thread> running;
    std::vector<CheckContinuation> kept;
    {
        // The lists are emptied under the lock but joined outside it: a running check needs the
        // same mutex in AnswerCheck, and joining while holding it would deadlock.
        std::lock_guard lock(mutex_);
        running.swap(checks_);
        kept.swap(mainThreadChecks_);
    }
    for (auto& check : running) check.join();
    for (const auto& then : kept) AnswerCheck(then);
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    collecting_ = enabled;
}

void LocalAnalytics::SetUserId(std::string userId) {
    std::lock_guard lock(mutex_);
    userId_ = std::move(userId);
}

// An explicit empty object makes "params" come out as {} and not null.
void LocalAnalytics::LogEvent(std::string_view name) { Record(name, nlohmann::ordered_json::object()); }

void LocalAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    nlohmann::ordered_json params;
    params[std::string(parameter)] = value;
    Record(name, std::move(params));
}

void LocalAnalytics::Record(std::string_view name, nlohmann::ordered_json params) {
    std::unique_lock lock(mutex_);
    // Levels rise from Verbose, so this holds for Verbose and Debug only. It is copied while
    // locked because the logging happens after the unlock.
    const bool verbose = logLevel_ <= AnalyticsLogLevel::Debug;
    if (!available_ || !collecting_) {
        lock.unlock();
        if (verbose) engine::Log::InfoF("analytics: event {} dropped ({})", name, !available_ ? "service not available" : "collection off");
        return;
    }
    nlohmann::ordered_json record;
    record["event"] = name;
    record["params"] = std::move(params);
    record["userId"] = userId_;
    // Released before the file write, so a slow disk does not hold up the setters; the sink has
    // its own lock. Events from two threads may therefore land in either order.
    lock.unlock();
    sink_.Append(std::move(record));
    if (verbose) engine::Log::InfoF("analytics: event {}", name);
}

}  // namespace services
