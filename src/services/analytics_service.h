#pragma once
// The analytics service as the game sees it: a start-up dependency check that reports on a worker
// thread, then collection, a user id and events with no or one string parameter.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services {

enum class AnalyticsLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

// The outcome of the start-up dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
// The status's name as written here, e.g. "UnavailableMissing".
const char* DependencyStatusName(DependencyStatus status);
// The status with that name, if any.
std::optional<DependencyStatus> DependencyStatusFromName(std::string_view name);

// Safe from any thread: the check's continuation calls back into the service from its worker.
class AnalyticsService {
public:
    using CheckContinuation = std::function<void(DependencyStatus)>;

    virtual ~AnalyticsService() = default;
    // How much the service itself writes to the engine's log.
    virtual void SetLogLevel(AnalyticsLogLevel level) = 0;
    // Starts the dependency check and returns at once; `then` runs on a worker thread with the result.
    // Events count only once a check has reported Available.
    virtual void CheckDependencies(CheckContinuation then) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
};

}  // namespace services
