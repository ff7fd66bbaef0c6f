/*
 * Keeps the services handed to Configure in one slot and sends each report through them. Stage and
 * level reports are dropped, not queued, while the readiness flag on the game manager is down; ad
 * views need only Configure. The order of calls is therefore Configure, creation of the game
 * manager, then InitializeFirebase, whose answer raises the flag.
 */
#include "game/analytics/game_analytics.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "engine/log.h"
#include "game/core/game_manager.h"

namespace Torvane::Analytics {
namespace {

using Dralen::GameManager;

// Empty until Configure: a struct with reference members has no default state, so the optional
// stands for "not configured yet".
std::optional<AnalyticsServices>& Configured() {
    static std::optional<AnalyticsServices> services;
    return services;
}

AnalyticsServices& Services() {
    auto& services = Configured();
    if (!services) throw std::logic_error("GameAnalytics: call GameAnalytics::Configure first");
    return *services;
}

bool IsAnalyticsReady() { return GameManager::instance && GameManager::instance->FirebaseAppIsReady; }

void SendAdView(const char* event, const char* adType, int levelId) {
    services::AttributionParams params;
    params[GameAnalytics::AF_ADREV_AD_TYPE] = adType;
    params[GameAnalytics::AF_LEVEL] = std::to_string(levelId);
    Services().attribution.SendEvent(event, params);
}

}  // namespace

// Reference members rule out assignment, so a repeated call destroys the old set and builds the
// new one in its place.
void GameAnalytics::Configure(AnalyticsServices services) { Configured().emplace(std::move(services)); }

void GameAnalytics::InitializeFirebase(bool isProductionMode) {
    AnalyticsServices& services = Services();
    // The callback below holds a reference to this manager's flag, so the manager must exist now
    // and still exist when the answer comes.
    if (!GameManager::instance) throw std::logic_error("GameAnalytics::InitializeFirebase: the game manager does not exist yet");
    services.analytics.SetLogLevel(isProductionMode ? services::AnalyticsLogLevel::Error : services::AnalyticsLogLevel::Debug);
    // The answer comes on a worker thread: it touches only the service and the atomic flag, both
    // taken here, never the configuration the main thread may change meanwhile.
    std::atomic<bool>& ready = GameManager::instance->FirebaseAppIsReady;
    services.analytics.CheckDependencies(
        [&analytics = services.analytics, &ready, userId = services.deviceUniqueIdentifier](services::DependencyStatus status) {
            if (status != services::DependencyStatus::Available) {
                ready = false;
                engine::Log::ErrorF("Could not resolve all Firebase dependencies: {}", services::DependencyStatusName(status));
                return;
            }
            InitAnalyticsParams(analytics, userId);
            // Raised last, so a report that sees the flag up finds collection enabled and the user
            // id set.
            ready = true;
        });
}

void GameAnalytics::InitAnalyticsParams(services::AnalyticsService& analytics, const std::string& userId) {
    analytics.SetCollectionEnabled(true);
    analytics.SetUserId(userId);
}

void GameAnalytics::LogNextStage(int levelId, int stageId) {
    if (!IsAnalyticsReady()) return;
    Services().analytics.LogEvent(EVENT_NEXT_STAGE_NEW, PARAM_STAGE, fmt::format("{}.{}", levelId, stageId));
}

int GameAnalytics::GetActualLevelId(int levelId) {
    // levelId 9 gives 10 and is reported; 10 gives 11, which becomes -1; 14 gives 15, a multiple
    // of five, and is reported.
    const int n = levelId + 1;
    if (n <= 10) return n;
    return n % 5 == 0 ? n : -1;
}

void GameAnalytics::LogCompleteLevel(int levelId) {
    if (!IsAnalyticsReady()) return;
    const int n = GetActualLevelId(levelId);
    // The number is part of the event name, not a parameter: levelId 14 sends
    // "completed_level_15".
    if (n >= 1) Services().analytics.LogEvent(fmt::format("{}{}", EVENT_LEVEL_COMPLETE, n));
}

void GameAnalytics::SendIntersAdViewToAppsFlyer(int levelId) { SendAdView(AF_INTERS_AD_VIEW, AF_AD_TYPE_VALUE_INTERS, levelId); }

void GameAnalytics::SendRewaredAdViewToAppsFlyer(int levelId) { SendAdView(AF_REWARDED_AD_VIEW, AF_AD_TYPE_VALUE_REWARDED, levelId); }

}  // namespace Torvane::Analytics
