/*
 * Follows reports from GameAnalytics to recorders standing in for the analytics and attribution
 * services. GameAnalytics is configured first; adding a GameManager then sets the log level and
 * starts a dependency check, which a test answers by hand or leaves open. Stage and level events
 * get through only after the answer Available, while ad views reach attribution whatever the
 * answer is.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "game/analytics/game_analytics.h"
#include "game_manager_rig.h"

namespace {
using namespace Torvane::Dralen;
using services::DependencyStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using Torvane::Analytics::GameAnalytics;

class GameAnalyticsTest : public GameManagerRig {
protected:
    // The calls that were events, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test that leaves out entries such as "check" or "user device-7".
        for (const auto& call : analytics.Calls())
            if (call.rfind("event ", 0) == 0) events.push_back(call);
        return events;
    }
};

TEST_F(GameAnalyticsTest, TheGameManagerStartsTheServicesWithTheRunningMode) {
    struct Case {
        RunningMode mode;
        const char* logLevel;
    };
    for (const Case& c : {Case{RunningMode::Production, "log level error"}, Case{RunningMode::StageBuilding, "log level debug"}}) {
        SCOPED_TRACE(c.logLevel);
        RecordingAnalytics fresh;
        // Has to come before the GameManager is added, since its first calls are expected in this
        // fresh recorder.
        GameAnalytics::Configure({fresh, attribution, "device-7"});
        engine::World run;  // a first scene of its own
        // The config object is made before the manager, so the running mode is already set when
        // the manager picks its log level.
        run.CreateObject("GameConfigManager")->AddComponent<GameConfigManager>()->gameconfig.runningMode = c.mode;
        auto* manager = run.CreateObject("GameManager")->AddComponent<GameManager>();
        EXPECT_EQ(GameManager::instance, manager);
        EXPECT_THAT(fresh.Calls(), ElementsAre(c.logLevel, "check")) << "the check is under way, unanswered";
        EXPECT_FALSE(manager->FirebaseAppIsReady);
    }
    // The ad manager was started with the account key: its network comes up.
    FactoryAdServices& ads = ConfiguredAdFactory();
    // Moves the manual clock by the whole start-up delay, so nothing really waits. The shared
    // network is built from the same default config, which keeps the two delays equal.
    ads.clock.Advance(services::SimulatedAdConfig{}.initialisationDelayMs);
    ads.queue.Drain();
    EXPECT_TRUE(ads.network.IsInitialised());
}

TEST_F(GameAnalyticsTest, ReportsBeforeTheCheckHasPassedAreDropped) {
    GameManager& manager = StartGame();
    GameAnalytics::LogNextStage(1, 1);
    GameAnalytics::LogCompleteLevel(0);
    EXPECT_THAT(Events(), IsEmpty());

    analytics.Answer(DependencyStatus::Available);
    EXPECT_TRUE(manager.FirebaseAppIsReady);
    EXPECT_THAT(analytics.Calls(), ElementsAre("log level error", "check", "collection on", "user device-7"));
    EXPECT_NE(analytics.UserIdThread(), std::this_thread::get_id()) << "the answer comes on the service's thread";

    GameAnalytics::LogNextStage(3, 2);  // the second stage of level 3
    // Both numbers are sent as given, 3 and 2 becoming 3.2, whereas LogCompleteLevel takes a
    // 0-based id and reports one more.
    EXPECT_THAT(Events(), ElementsAre("event next_stage CurStage=3.2")) << "nothing dropped before was kept for later";
}

TEST_F(GameAnalyticsTest, CompletedLevelsAreReportedUpToTenThenEveryFifth) {
    StartGame();
    analytics.Answer(DependencyStatus::Available);
    // 0-based ids: levels 10, 11, 12 and 15.
    for (int levelId : {9, 10, 11, 14}) GameAnalytics::LogCompleteLevel(levelId);
    // Ids 10 and 11 are levels 11 and 12, which are past ten and not multiples of five, so they
    // send nothing.
    EXPECT_THAT(Events(), ElementsAre("event completed_level_10", "event completed_level_15"));

    struct Case {
        int levelId;
        std::optional<const char*> event;
    };
    // The edges of the rule: id 19 is level 20 and is reported, id 20 is level 21 and is not. Id
    // -1 would be level 0, a multiple of five, yet must send nothing.
    const Case cases[] = {{0, "event completed_level_1"},
                          {4, "event completed_level_5"},
                          {12, std::nullopt},
                          {19, "event completed_level_20"},
                          {20, std::nullopt},
                          {24, "event completed_level_25"},
                          {99, "event completed_level_100"},
                          {-1, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelId);
        // Events pile up over the cases, so each case is judged by how many it adds.
        const size_t before = Events().size();
        GameAnalytics::LogCompleteLevel(c.levelId);
        const auto events = Events();
        if (c.event) {
            ASSERT_EQ(events.size(), before + 1);
            EXPECT_EQ(events.back(), *c.event);
        } else {
            EXPECT_EQ(events.size(), before);
        }
    }
}

TEST_F(GameAnalyticsTest, AdViewsGoToAttributionWhateverTheCheckSaid) {
    // The empty entry stands for a check that is never answered.
    const std::optional<DependencyStatus> answers[] = {std::nullopt, DependencyStatus::Available, DependencyStatus::UnavailableOther};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer ? services::DependencyStatusName(*answer) : "unanswered");
        RecordingAnalytics fresh;
        RecordingAttribution sent;
        GameAnalytics::Configure({fresh, sent, "device-7"});
        engine::World run;
        auto* manager = run.CreateObject("GameManager")->AddComponent<GameManager>();
        if (answer) fresh.Answer(*answer);
        // An empty optional is unequal to Available, so the unanswered case expects false, just as
        // the failed one does.
        EXPECT_EQ(manager->FirebaseAppIsReady, answer == DependencyStatus::Available);

        GameAnalytics::SendRewaredAdViewToAppsFlyer(12);
        GameAnalytics::SendIntersAdViewToAppsFlyer(3);
        EXPECT_THAT(sent.events, ElementsAre("af_rewarded_ad_view af_adrev_ad_type=rewared_video af_level=12",
                                             "af_inters_ad_view af_adrev_ad_type=interstitial af_level=3"));
    }
}

TEST_F(GameAnalyticsTest, AFailedCheckNamesTheStatusAndSilencesAnalyticsForGood) {
    for (DependencyStatus status :
         {DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableUpdaterequired, DependencyStatus::UnavailablePermission}) {
        SCOPED_TRACE(services::DependencyStatusName(status));
        // The log is shared by all three statuses, and the check below expects exactly one error
        // line.
        engine::Log::Clear();
        RecordingAnalytics fresh;
        GameAnalytics::Configure({fresh, attribution, "device-7"});
        engine::World run;
        auto* manager = run.CreateObject("GameManager")->AddComponent<GameManager>();
        // Starting from true means that the false seen below can only come from the failed answer.
        manager->FirebaseAppIsReady = true;  // whatever it held, the failure clears it
        fresh.Answer(status);

        EXPECT_FALSE(manager->FirebaseAppIsReady);
        EXPECT_THAT(engine::Log::Lines(engine::LogLevel::Error),
                    ElementsAre(std::string("Could not resolve all Firebase dependencies: ") + services::DependencyStatusName(status)));
        GameAnalytics::LogNextStage(2, 1);
        GameAnalytics::LogCompleteLevel(1);
        // Still only the two start-up calls, so the reports made after the failure were dropped as
        // well.
        EXPECT_THAT(fresh.Calls(), ElementsAre("log level error", "check")) << "no collection, no user id, no event";
    }
}

}  // namespace
