#pragma once
// GameAnalytics: the game's reports. Stages reached and levels completed go to the analytics service
// once its start-up check has passed; ad views go to the attribution service at once.

#include <string>

#include "services/analytics_service.h"
#include "services/attribution_service.h"

namespace Torvane::Analytics {

// What the reports go to. Both services must outlive every report and the start-up check.
struct AnalyticsServices {
    services::AnalyticsService& analytics;
    services::AttributionService& attribution;
    std::string deviceUniqueIdentifier;  // the analytics user id, e.g. engine::DeviceId::LoadOrCreate(dataDir)
};

class GameAnalytics {
public:
    GameAnalytics() = delete;

    static constexpr const char* AF_INTERS_AD_VIEW = "af_inters_ad_view";
    static constexpr const char* AF_REWARDED_AD_VIEW = "af_rewarded_ad_view";
    static constexpr const char* AF_ADREV_AD_TYPE = "af_adrev_ad_type";
    static constexpr const char* AF_AD_TYPE_VALUE_INTERS = "interstitial";
    static constexpr const char* AF_AD_TYPE_VALUE_REWARDED = "rewared_video";  // spelled so: the reports are matched on this exact text
    static constexpr const char* AF_LEVEL = "af_level";
    static constexpr const char* EVENT_NEXT_STAGE_NEW = "next_stage";
    static constexpr const char* EVENT_LEVEL_COMPLETE = "completed_level_";
    static constexpr const char* PARAM_STAGE = "CurStage";

    // Called by the app at start-up, before the game manager is created; the device id is read here, once.
    static void Configure(AnalyticsServices services);

    // Starts the service's dependency check, whose answer (on a worker thread) sets
    // GameManager::FirebaseAppIsReady; needs the game manager. Throws std::logic_error before Configure.
    static void InitializeFirebase(bool isProductionMode);
    // "next_stage" with "CurStage" = "level.stage"; both numbers count from 1.
    static void LogNextStage(int levelId, int stageId);
    // "completed_level_N" for the 0-based levelId: levels 1 to 10, then every fifth.
    static void LogCompleteLevel(int levelId);
    // "af_inters_ad_view" for the one-based level number, whether or not the check has passed.
    static void SendIntersAdViewToAppsFlyer(int levelId);
    // "af_rewarded_ad_view" for the one-based level number, whether or not the check has passed.
    static void SendRewaredAdViewToAppsFlyer(int levelId);
    // The reported number of a 0-based level, or -1 for a level not reported.
    static int GetActualLevelId(int levelId);

private:
    static void InitAnalyticsParams(services::AnalyticsService& analytics, const std::string& userId);
};

}  // namespace Torvane::Analytics
