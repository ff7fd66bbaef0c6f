// The two places where game code meets another thread: the analytics start-up check answering on a
// worker, and the ad retry delay ringing outside the frame loop. Meant to run under the thread sanitizer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "configured_ad_factory.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/ads/max_ad_manager.h"
#include "game/analytics/game_analytics.h"
#include "game/core/game_manager.h"
#include "in_memory_prefs.h"
#include "scripted_ad_network.h"
#include "services/local_analytics.h"
#include "services/local_attribution.h"
#include "services/manual_clock.h"
#include "services/temp_dir.h"
#include "services/timer.h"

namespace {
using namespace Torvane;
using services::AdFormat;

class AdsAnalyticsThreadsTest : public testing::Test {
protected:
    // Echo is a setting of the log as a whole, not of this fixture, so TearDown has to turn it on
    // again for the tests that follow.
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override {
        engine::Log::Clear();
        engine::Log::SetEcho(true);
    }
};

TEST_F(AdsAnalyticsThreadsTest, TheCheckAnswersOnAWorkerWhileTheGameKeepsReporting) {
    // Declared first and so destroyed last, after the two services that were given its path.
    services::TempDir dir;
    services::LocalAnalytics analytics(dir.Path());
    services::LocalAttribution attribution(dir.Path());
    InMemoryPrefs prefs;
    ConfiguredAdFactory();
    Analytics::GameAnalytics::Configure({analytics, attribution, "device-7"});
    engine::World world;
    auto* manager = world.CreateObject("GameManager")->AddComponent<Dralen::GameManager>();

    // The main thread reports and reads the flag while the check's thread writes it.
    for (int i = 0; i < 1000 && !manager->FirebaseAppIsReady; ++i) {
        Analytics::GameAnalytics::LogNextStage(1, 1);
        std::this_thread::yield();
    }
    // The rounds may run out before the worker has answered, so the test waits for it before it
    // asserts the flag.
    analytics.WaitForChecks();
    ASSERT_TRUE(manager->FirebaseAppIsReady);

    // Stage values unlike the 1, 1 of the loop make this event recognisable as the last one. They
    // are joined as "3.2".
    Analytics::GameAnalytics::LogNextStage(3, 2);
    const auto events = analytics.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().dump(), R"({"event":"next_stage","params":{"CurStage":"3.2"},"userId":"device-7"})");
}

TEST_F(AdsAnalyticsThreadsTest, ARetryRingsOnTheClocksThreadAndLoadsOnTheMainThread) {
    services::ManualClock clock;
    services::MainThreadQueue queue;
    services::Timer retryTimer(clock, queue);
    ScriptedAdNetwork network;
    Ads::MaxAdManager manager(network, {}, retryTimer);
    manager.Init(true);
    network.NotifyInitialised();
    // Each failed load arms a retry for its own format on the shared timer.
    network.NotifyLoadFailed(AdFormat::Interstitial);
    network.NotifyLoadFailed(AdFormat::Rewarded);

    // Wall-clock time passes on another thread; the frame loop keeps draining meanwhile.
    std::atomic<bool> passed = false;
    std::thread time([&] {
        // Small steps spread the 2 s over many advances, so that the retries can fall due while
        // the main thread is draining.
        for (int ms = 0; ms < 2000; ++ms) clock.Advance(1);
        passed = true;
    });
    while (!passed) queue.Drain();
    time.join();
    // A retry may be queued after the loop's last Drain but before it sees the flag. With the
    // thread joined, this last call picks it up.
    queue.Drain();

    // One load came from initialising and one from the retry.
    EXPECT_EQ(network.LoadCount("interstitial"), 2);
    EXPECT_EQ(network.LoadCount("rewarded"), 2);
    for (std::thread::id thread : network.loadThreads) EXPECT_EQ(thread, std::this_thread::get_id());
}

struct Counter {
    // A plain int is enough: rewards are raised on the main thread alone, and the other threads
    // change only the list of handlers.
    int heard = 0;
    void Hear(Ads::AAdManager&, const Ads::AdPlacement&) { ++heard; }
};

TEST_F(AdsAnalyticsThreadsTest, HandlersSubscribedFromManyThreadsAreAllKept) {
    services::ManualClock clock;
    services::MainThreadQueue queue;
    services::Timer retryTimer(clock, queue);
    ScriptedAdNetwork network;
    Ads::MaxAdManager manager(network, {}, retryTimer);
    manager.Init(true);

    constexpr int kThreads = 4, kAdds = 1000, kRemoves = 500;
    // Created at full size and never resized, so the addresses in the handlers stay valid.
    std::vector<Counter> counters(kThreads);
    std::atomic<int> finished = 0;
    std::vector<std::thread> threads;
    for (Counter& counter : counters)
        threads.emplace_back([&] {
            // Each thread adds and removes only its own counter, so its 1000 adds and 500 removals
            // must leave 500 whatever the others do.
            for (int i = 0; i < kAdds; ++i) manager.RewardedForCount.Subscribe({&counter, &Counter::Hear});
            for (int i = 0; i < kRemoves; ++i) manager.RewardedForCount.Unsubscribe({&counter, &Counter::Hear});
            ++finished;
        });
    // Rewards keep arriving on the main thread while the lists are swapped under them.
    while (finished < kThreads) network.NotifyReward({"coins", 1});
    for (auto& thread : threads) thread.join();

    // 4 * (1000 - 500) = 2000. If two threads changed the list at once and one change were lost,
    // the total would be off.
    EXPECT_EQ(manager.RewardedForCount.HandlerCount(), kThreads * (kAdds - kRemoves));
    // The rewards sent during the loop were counted too. After the reset, a single reward calls
    // each counter once per remaining registration.
    for (Counter& counter : counters) counter.heard = 0;
    network.NotifyReward({"coins", 1});
    for (const Counter& counter : counters) EXPECT_EQ(counter.heard, kAdds - kRemoves);
}

}  // namespace
