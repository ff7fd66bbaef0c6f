#pragma once
// Analytics and attribution services that write down every call. The analytics start-up check waits
// until the test answers it, and the answer then runs on a thread of its own, as the real one does.

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/analytics_service.h"
#include "services/attribution_service.h"

class RecordingAnalytics final : public services::AnalyticsService {
public:
    void SetLogLevel(services::AnalyticsLogLevel level) override {
        Write(level == services::AnalyticsLogLevel::Error   ? "log level error"
              : level == services::AnalyticsLogLevel::Debug ? "log level debug"
                                                            : "log level other");
    }
    void CheckDependencies(CheckContinuation then) override {
        Write("check");
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(then));
    }
    void SetCollectionEnabled(bool enabled) override { Write(enabled ? "collection on" : "collection off"); }
    void SetUserId(std::string userId) override {
        Write("user " + userId);
        std::lock_guard lock(mutex_);
        userIdThread_ = std::this_thread::get_id();
    }
    void LogEvent(std::string_view name) override { Write("event " + std::string(name)); }
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
        Write("event " + std::string(name) + " " + std::string(parameter) + "=" + std::string(value));
    }

    // Answers every check asked so far with `status`, each on a new thread, and waits for them.
    void Answer(services::DependencyStatus status) {
        std::vector<CheckContinuation> pending;
        {
            std::lock_guard lock(mutex_);
            pending.swap(pending_);
        }
        for (auto& then : pending) std::thread([&] { then(status); }).join();
    }
    std::vector<std::string> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::thread::id UserIdThread() const {
        std::lock_guard lock(mutex_);
        return userIdThread_;
    }

private:
    void Write(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<CheckContinuation> pending_;
    std::thread::id userIdThread_;
};

class RecordingAttribution final : public services::AttributionService {
public:
    // "name key=value key=value", the parameters in the order they were given.
    std::vector<std::string> events;
    void SendEvent(std::string_view name, const services::AttributionParams& params) override {
        std::string line(name);
        for (const auto& [key, value] : params) line += " " + key + "=" + value;
        events.push_back(line);
    }
};
