/*
 * Drives the ad manager through start-up, loads, retries, shows, rewards and banners on a clock
 * moved by hand, and checks what the game hears and in which order. Listening ties small listeners
 * to the signal bus and to the manager's own events, and they write into one shared Journal.
 * AdTimeTest holds the clock, the queue and the retry timer. One fixture adds a simulated network,
 * whose load requests are slotted into the journal; the other adds a scripted network whose
 * notices the test fires itself. With the simulated network a test calls Make, then Init or Start,
 * then advances the time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "game/ads/max_ad_manager.h"
#include "game/core/game_events.h"
#include "game/core/signals.h"
#include "scripted_ad_network.h"
#include "services/ad_settings.h"
#include "services/manual_clock.h"
#include "services/quick_ad_config.h"
#include "services/simulated_ad_network.h"
#include "services/timer.h"

namespace {
using namespace Torvane::Ads;
using services::AdFormat;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Torvane::Dralen::Signals;
using Lines = std::vector<std::string>;

// The callback answers nullopt whatever it is asked, so it adds no value of its own to what the
// file holds.
services::AdSettings ShippedSettings() {
    return services::LoadAdSettings(DRALEN_ASSETS "/0GameConfig/AdSettings.json", [](const char*) { return std::nullopt; });
}

// Everything the manager tells the game, in the order it tells it, as one line per event.
struct Journal {
    Lines lines;
    // Runs before the new line is stored, so whatever it appends to lines lands ahead of that
    // line. It must append directly and not through Write, which would call it again without end.
    std::function<void()> beforeEachLine;  // lets the test interleave what it sees of the network
    void Write(std::string line) {
        if (beforeEachLine) beforeEachLine();
        lines.push_back(std::move(line));
    }
};

// Listeners are registered as an object address plus a method, so this object has to stay where it
// is while it is registered. The journal is borrowed and must outlive it.
struct BusEar {
    Journal* journal;
    void OnShown() { journal->Write("shown"); }
    void OnHidden() { journal->Write("hidden"); }
    void OnIntersCompleted() { journal->Write("inters completed"); }
    void OnBannerLoaded() { journal->Write("banner loaded"); }
};

// A handler is not told which event fired, so one of these exists per event and carries the
// event's name. HearPlacement adds the placement text, which lets the tests check the reward as
// well.
struct ContractEar {
    Journal* journal;
    std::string name;
    void Hear(AAdManager&, const EventArgs&) { journal->Write(name); }
    void HearPlacement(AAdManager&, const AdPlacement& placement) { journal->Write(name + " " + placement.ToString()); }
};

// Hears the bus events and all twelve events of one manager for as long as it lives.
class Listening {
public:
    Listening(AAdManager& manager, Journal& journal) : manager_(manager), bus_{&journal} {
        auto& shown = Signals::Get<Torvane::Dralen::FullscreenAdsShownEvent>();
        shown.AddListener({&bus_, &BusEar::OnShown});
        Signals::Get<Torvane::Dralen::FullscreenAdsHiddenEvent>().AddListener({&bus_, &BusEar::OnHidden});
        Signals::Get<Torvane::Dralen::SetTimeIntersShowCompleted>().AddListener({&bus_, &BusEar::OnIntersCompleted});
        Signals::Get<Torvane::Dralen::BannerLoadedEvent>().AddListener({&bus_, &BusEar::OnBannerLoaded});
        // Each subscription keeps the address of an element of ears_, and growing the vector past
        // its capacity would move the elements and leave those addresses dangling. The room is for
        // 10 plain and 2 rewarding events; a new table entry needs a larger number here.
        ears_.reserve(12);
        for (auto [name, event] : Plain())
            (manager_.*event).Subscribe({&ears_.emplace_back(ContractEar{&journal, name}), &ContractEar::Hear});
        for (auto [name, event] : Rewarding())
            (manager_.*event).Subscribe({&ears_.emplace_back(ContractEar{&journal, name}), &ContractEar::HearPlacement});
    }
    // Removes the same object and method pairs that the constructor added. The manager must still
    // be alive at this point, since its events are used here.
    ~Listening() {
        Signals::Get<Torvane::Dralen::FullscreenAdsShownEvent>().RemoveListener({&bus_, &BusEar::OnShown});
        Signals::Get<Torvane::Dralen::FullscreenAdsHiddenEvent>().RemoveListener({&bus_, &BusEar::OnHidden});
        Signals::Get<Torvane::Dralen::SetTimeIntersShowCompleted>().RemoveListener({&bus_, &BusEar::OnIntersCompleted});
        Signals::Get<Torvane::Dralen::BannerLoadedEvent>().RemoveListener({&bus_, &BusEar::OnBannerLoaded});
        // The index runs on through both loops, so they must go over the tables in the
        // constructor's order, plain events first: ears_[0] to ears_[9], then ears_[10] and
        // ears_[11].
        size_t i = 0;
        for (auto [name, event] : Plain()) (manager_.*event).Unsubscribe({&ears_[i++], &ContractEar::Hear});
        for (auto [name, event] : Rewarding()) (manager_.*event).Unsubscribe({&ears_[i++], &ContractEar::HearPlacement});
    }

private:
    using PlainEvent = AdEvent<EventArgs> AAdManager::*;
    using RewardEvent = AdEvent<AdPlacement> AAdManager::*;
    // Holds pointers to members, not to events, so one table serves whichever manager is passed
    // in. It is built anew on each call and has to give the same order each time, because the
    // destructor finds the listeners by position.
    static std::vector<std::pair<const char*, PlainEvent>> Plain() {
        return {{"InterstitialAdReady", &AAdManager::InterstitialAdReady},
                {"InterstitialAdNotAvailable", &AAdManager::InterstitialAdNotAvailable},
                {"InterstitialAdOpening", &AAdManager::InterstitialAdOpening},
                {"InterstitialAdShowFailed", &AAdManager::InterstitialAdShowFailed},
                {"InterstitialAdShowSucceeded", &AAdManager::InterstitialAdShowSucceeded},
                {"InterstitialAdClosed", &AAdManager::InterstitialAdClosed},
                {"RewardedAdReady", &AAdManager::RewardedAdReady},
                {"RewardedAdShowFailed", &AAdManager::RewardedAdShowFailed},
                {"RewardedAdOpened", &AAdManager::RewardedAdOpened},
                {"RewardedAdDismissed", &AAdManager::RewardedAdDismissed}};
    }
    static std::vector<std::pair<const char*, RewardEvent>> Rewarding() {
        return {{"RewardedForCount", &AAdManager::RewardedForCount}, {"RewardedAdsContinue", &AAdManager::RewardedAdsContinue}};
    }

    AAdManager& manager_;
    BusEar bus_;
    std::vector<ContractEar> ears_;
};

// The time and the queue that both the network and the manager's retries run on.
class AdTimeTest : public testing::Test {
protected:
    // The log is shared by the whole program, so it is emptied before each test; otherwise checks
    // on its lines would see those of an earlier one.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override {
        engine::Log::Clear();
        engine::Log::SetEcho(true);
    }

    // Runs the main thread's queue until nothing is left, as frames would.
    void Pump() {
        // Work that runs may queue more work, hence the loop until a drain runs nothing. The 101st
        // round that still finds work fails the test instead of hanging it. The assertion leaves
        // only this function, so the caller carries on after it.
        for (int rounds = 0; queue.Drain() > 0; ++rounds) ASSERT_LT(rounds, 100) << "the queue keeps refilling itself";
    }
    // The clock jumps in one step and the due work runs afterwards, at the new time. Work started
    // by that run therefore counts its delay from the end of the jump, and needs a further Advance
    // to come due.
    void Advance(int64_t ms) {
        clock.Advance(ms);
        Pump();
    }
    // The retry that `loadCount` counts comes exactly `seconds` after now, not a millisecond earlier.
    void ExpectRetryAfter(int seconds, const std::function<int()>& loadCount) {
        // The delay must have started at the present clock time. For 2 seconds the clock moves
        // 1999 ms, where the count must be unchanged, then 1 ms, where it must be exactly one
        // higher. The clock is left at the moment of the retry, ready for the next delay.
        const int before = loadCount();
        Advance(seconds * 1000 - 1);
        EXPECT_EQ(loadCount(), before) << "retried before " << seconds << " s";
        Advance(1);
        EXPECT_EQ(loadCount(), before + 1) << "no retry at " << seconds << " s";
    }

    const services::AdSettings settings = ShippedSettings();
    // The clock and the queue are declared before the timer that is built from them, so they exist
    // first and go last.
    services::ManualClock clock;
    services::MainThreadQueue queue;
    services::Timer retryTimer{clock, queue};
    Journal journal;
};

class MaxAdManagerTest : public AdTimeTest {
protected:
    // Has to be called before anything else in a test, as the pointers are null until then. The
    // order follows the dependencies: the manager is built on the network, and the listeners on
    // the manager.
    void Make(services::SimulatedAdConfig config) {
        config_ = config;
        network = std::make_unique<services::SimulatedAdNetwork>(config, random, clock, queue, engine::Vec2{1080, 2280});
        manager = std::make_unique<MaxAdManager>(*network, settings, retryTimer);
        listening = std::make_unique<Listening>(*manager, journal);
        journal.beforeEachLine = [this] { WriteNewLoads(); };
    }
    // Init, then the service's start and the first loads.
    void Start() {
        // Init may have been called already, because a second call changes nothing. The two steps
        // cannot be merged: the first loads are requested while the first Advance drains the
        // queue, so their latency starts only then.
        manager->Init(true);
        Advance(config_.initialisationDelayMs);
        Advance(config_.loadLatencyMs);
    }
    // Anything but the interstitial counts as rewarded; banner loads cannot be counted with this.
    int Loads(AdFormat format) const {
        return network->LoadRequestCount(format == AdFormat::Interstitial ? settings.interstitialUnitId : settings.rewardedUnitId);
    }
    // The rewarded video goes through ShowAdsToContinue, which is why the expected reward lines
    // name the ViewAdsToContinue placement.
    bool Show(AdFormat format) { return format == AdFormat::Interstitial ? manager->ShowInterstitialAds() : manager->ShowAdsToContinue(); }
    // What the game heard, with the load requests the network got in between.
    const Lines& Heard() {
        // Loads requested after the last event have no later line to bring them in, so they are
        // added here. The result refers to the live journal and keeps changing as more is heard.
        WriteNewLoads();
        return journal.lines;
    }
    // Compares the network's counters with what was already written and adds one line per new
    // request. The interstitial is looked at first, so when both formats have loaded since the
    // last call it is listed first, whichever was requested first.
    void WriteNewLoads() {
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            int& seen = loadsSeen[format == AdFormat::Interstitial ? 0 : 1];
            for (; seen < Loads(format); ++seen) journal.lines.push_back(std::string("load ") + services::AdFormatName(format));
        }
    }

    // A fixed seed keeps the simulated network's draws the same from run to run.
    engine::Random random{3};
    services::SimulatedAdConfig config_;
    std::unique_ptr<services::SimulatedAdNetwork> network;
    std::unique_ptr<MaxAdManager> manager;
    // Declared last so that it is destroyed first: its destructor unsubscribes from the manager,
    // which in turn must go before the network it was given.
    std::unique_ptr<Listening> listening;
    int loadsSeen[2] = {0, 0};
};

TEST_F(MaxAdManagerTest, NothingIsLoadedBeforeTheServiceHasStarted) {
    auto config = QuickAdConfig();
    config.initialisationDelayMs = 1000;
    Make(config);
    manager->Init(true);
    // One millisecond short of the start delay, to show that the loads wait for the service and
    // not merely for Init.
    Advance(999);
    EXPECT_EQ(Loads(AdFormat::Interstitial), 0);
    EXPECT_EQ(Loads(AdFormat::Rewarded), 0);
    EXPECT_FALSE(manager->IsInterstitialAdAvailable());

    Advance(1);
    EXPECT_THAT(Heard(), ElementsAre("load interstitial", "load rewarded")) << "loaded once started, without asking first";
    Advance(config.loadLatencyMs);
    EXPECT_TRUE(manager->IsInterstitialAdAvailable());
    EXPECT_TRUE(manager->IsRewardedVideoAvailable());

    manager->LoadInterstitialAd();  // one is loaded already: nothing more to ask
    manager->LoadRewardedVideoAd();
    manager->Init(true);  // a second start changes nothing
    Advance(config.loadLatencyMs);
    // The journal was not cleared, so the two loads are still the first ones. An extra load from
    // the repeated calls would show up as another line.
    EXPECT_THAT(Heard(), ElementsAre("load interstitial", "load rewarded", "banner loaded"));
}

enum class Then { WatchToEnd, Close, Nothing };

// One way of showing an ad and everything the game should hear from it. The field answer is the
// value the show call must return; heard is the complete list, including the "shown" that comes
// first.
struct ShowCase {
    const char* name;
    AdFormat format;
    // The cases use only 0 and 1, so the outcome of a display does not hang on a random draw.
    float displayFailureRate;
    bool overAnotherAd;  // a rewarded video is already up
    Then then;
    bool answer;
    Lines heard;
};

// GoogleTest finds this by argument type and prints the case's name in messages; without it the
// parameter would appear as a dump of bytes.
void PrintTo(const ShowCase& c, std::ostream* out) { *out << c.name; }

class MaxAdManagerShowTest : public MaxAdManagerTest, public testing::WithParamInterface<ShowCase> {};

TEST_P(MaxAdManagerShowTest, EndsInTheEventsTheGameWaitsFor) {
    const ShowCase& c = GetParam();
    auto config = QuickAdConfig();
    config.displayFailureRate = c.displayFailureRate;
    Make(config);
    Start();
    ASSERT_TRUE(manager->IsInterstitialAdAvailable());
    ASSERT_TRUE(manager->IsRewardedVideoAvailable());
    if (c.overAnotherAd) {
        // Goes straight to the network, past the manager, so that the manager's own show meets a
        // screen that is already taken.
        ASSERT_TRUE(network->ShowRewarded(settings.rewardedUnitId));
    }
    // Called for its side effect: it marks the start-up loads as seen. Clearing the lines alone
    // would let them turn up again among those of the show.
    Heard();
    journal.lines.clear();

    EXPECT_EQ(Show(c.format), c.answer);
    // Reads the lines directly instead of through Heard, which would add a load that the show has
    // already requested.
    EXPECT_THAT(journal.lines, ElementsAre("shown")) << "dispatched at the request, before any notice";
    if (c.then == Then::WatchToEnd) Advance(config.adLengthMs);
    if (c.then == Then::Close) network->Close();
    // Delivers notices that are already queued without moving the time, which the refused and the
    // closed shows need.
    Pump();
    EXPECT_THAT(Heard(), ElementsAreArray(c.heard));
}

// "hidden" follows "shown" in every case, refused or not. A video watched to the end gives both
// reward lines before the dismissal, a closed one gives the dismissal alone, and a refused one
// ends in RewardedAdShowFailed. The last argument names the tests, so case names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shows, MaxAdManagerShowTest,
    testing::Values(
        ShowCase{"InterstitialWatched",
                 AdFormat::Interstitial,
                 0,
                 false,
                 Then::WatchToEnd,
                 true,
                 {"shown", "load interstitial", "hidden", "inters completed"}},
        ShowCase{"InterstitialClosed",
                 AdFormat::Interstitial,
                 0,
                 false,
                 Then::Close,
                 true,
                 {"shown", "load interstitial", "hidden", "inters completed"}},
        ShowCase{"InterstitialRefused", AdFormat::Interstitial, 1, false, Then::Nothing, false, {"shown", "load interstitial", "hidden"}},
        // The refused interstitial is still loaded, so nothing new is asked for.
        ShowCase{"InterstitialOverAVideo", AdFormat::Interstitial, 0, true, Then::Nothing, false, {"shown", "hidden"}},
        ShowCase{"VideoWatched",
                 AdFormat::Rewarded,
                 0,
                 false,
                 Then::WatchToEnd,
                 true,
                 {"shown", "RewardedAdsContinue ViewAdsToContinue : continue : 3", "RewardedForCount ViewAdsToContinue : continue : 3",
                  "load rewarded", "hidden", "RewardedAdDismissed"}},
        ShowCase{
            "VideoClosed", AdFormat::Rewarded, 0, false, Then::Close, true, {"shown", "load rewarded", "hidden", "RewardedAdDismissed"}},
        ShowCase{"VideoRefused",
                 AdFormat::Rewarded,
                 1,
                 false,
                 Then::Nothing,
                 false,
                 {"shown", "load rewarded", "hidden", "RewardedAdShowFailed"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct NotReadyCase {
    const char* name;
    AdFormat format;
    const char* line;
    Lines heard;  // only the interstitial asks for a new ad
};

void PrintTo(const NotReadyCase& c, std::ostream* out) { *out << c.name; }

class MaxAdManagerNotReadyTest : public MaxAdManagerTest, public testing::WithParamInterface<NotReadyCase> {};

// With a fill rate of 0 the start-up loads fail. The clock stands still during the show, so a load
// heard here was requested by the show itself and not by a retry coming due.
TEST_P(MaxAdManagerNotReadyTest, AShowSaysSoAndDispatchesNothing) {
    const NotReadyCase& c = GetParam();
    auto config = QuickAdConfig();
    config.fillRate = 0;
    Make(config);
    Start();
    Heard();
    journal.lines.clear();
    // Leaves only what the show writes, because the check below wants exactly one info line.
    engine::Log::Clear();

    EXPECT_FALSE(Show(c.format));
    EXPECT_THAT(Heard(), ElementsAreArray(c.heard));
    EXPECT_THAT(engine::Log::Lines(engine::LogLevel::Info), ElementsAre(c.line));
}

INSTANTIATE_TEST_SUITE_P(
    NotReady, MaxAdManagerNotReadyTest,
    testing::Values(NotReadyCase{"Interstitial", AdFormat::Interstitial, "Interstitial ad is not loaded.", {"load interstitial"}},
                    NotReadyCase{"Video", AdFormat::Rewarded, "Rewarded video is not loaded.", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaxAdManagerTest, FailedLoadsFromStartUpRetryAfterADoublingDelayCappedAtAMinute) {
    auto config = QuickAdConfig();
    config.fillRate = 0;
    // With no latency a retry fails at the very moment it is made, so the next delay starts there
    // and the waits can be measured without adding anything to them.
    config.loadLatencyMs = 0;
    config.initialisationDelayMs = 0;
    Make(config);
    manager->Init(true);
    Pump();
    ASSERT_EQ(Loads(AdFormat::Interstitial), 1);
    ASSERT_EQ(Loads(AdFormat::Rewarded), 1);
    // The delay doubles from 2 seconds up to 64 and then stays there; the repeated 64s check that
    // it neither grows further nor gives up.
    for (int seconds : {2, 4, 8, 16, 32, 64, 64, 64}) {
        // Both formats fail together, each on its own counter.
        const int before = Loads(AdFormat::Rewarded);
        ExpectRetryAfter(seconds, [this] { return Loads(AdFormat::Interstitial); });
        EXPECT_EQ(Loads(AdFormat::Rewarded), before + 1);
    }
    // Goes through every entry logged since the start of the test, including those of the failed
    // loads: none may contain the account key or a unit id.
    for (const auto& entry : engine::Log::Slice(0, engine::Log::Count()))
        for (const auto& secret : {settings.accountKey, settings.interstitialUnitId, settings.rewardedUnitId, settings.bannerUnitId})
            EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
}

TEST_F(MaxAdManagerTest, TheBannerIsGreyAtTheBottomCentreAndFollowsTheNetwork) {
    auto config = QuickAdConfig();
    config.bannerRefreshMs = 30'000;
    config.bannerWidth = 960;
    config.bannerHeight = 150;
    Make(config);
    manager->Init(true);
    EXPECT_FALSE(manager->IsBannerAvailable());
    EXPECT_LE(manager->GetBannerLayout().width, 0) << "no frame before the first load";
    Start();
    EXPECT_TRUE(manager->IsBannerAvailable());
    // Centred on the 1080 wide screen: (1080 - 960) / 2 = 60 on the left. The y of 0 is the bottom
    // edge.
    EXPECT_EQ(manager->GetBannerLayout(), (engine::Rect{60, 0, 960, 150}));

    EXPECT_TRUE(network->VisibleBanners().empty()) << "shown only when the game asks";
    manager->DisplayBannerAd();
    auto banners = network->VisibleBanners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].background, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    manager->HideBannerAd();
    EXPECT_TRUE(network->VisibleBanners().empty());

    // The refresh comes due in the first step and the new banner arrives in the second, as its
    // latency only starts when the refresh runs.
    Advance(config.bannerRefreshMs);
    Advance(config.loadLatencyMs);
    const Lines& heard = Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "banner loaded"), 2) << "every refresh tells the game again";
}

// The same manager over a network whose every notice the test decides.
class MaxAdManagerScriptedTest : public AdTimeTest {
protected:
    // No load lines are mixed into the journal in these tests; they read the requests from the
    // network instead.
    MaxAdManagerScriptedTest() { journal.beforeEachLine = nullptr; }
    ScriptedAdNetwork network;
    MaxAdManager manager{network, settings, retryTimer};
    Listening listening{manager, journal};
};

// The lists are compared in full and in order: the key has to be set before initialising, and no
// ad is loaded until the network reports that it has started.
TEST_F(MaxAdManagerScriptedTest, StartsWithTheKeyThenCreatesTheBanner) {
    manager.Init(false);
    EXPECT_THAT(network.requests, ElementsAre("key", "initialise", "create banner", "banner colour"));
    network.NotifyInitialised();
    EXPECT_THAT(network.requests, ElementsAre("key", "initialise", "create banner", "banner colour", "load interstitial", "load rewarded"));
}

TEST_F(MaxAdManagerScriptedTest, ASuccessfulLoadRestartsTheBackOffAtFourSeconds) {
    manager.Init(true);
    network.NotifyInitialised();
    // The whole series runs for the interstitial first. The rewarded series then begins at 2
    // seconds again, which shows that the two formats do not share a counter.
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(services::AdFormatName(format));
        auto loads = [&] { return network.LoadCount(services::AdFormatName(format)); };
        // Seconds until the retry after each notice; 0: a success, no retry.
        for (int seconds : {2, 4, 0, 4, 8, 16, 32, 64, 64, 0, 4}) {
            if (seconds == 0) {
                network.NotifyLoaded(format);
                continue;
            }
            network.NotifyLoadFailed(format);
            ExpectRetryAfter(seconds, loads);
        }
    }
}

// A second load tells the game again and changes nothing else, while a failure withdraws the
// banner even though earlier loads succeeded.
TEST_F(MaxAdManagerScriptedTest, TheBannerIsAvailableFromItsFirstLoadUntilALoadFails) {
    manager.Init(true);
    network.NotifyInitialised();
    EXPECT_FALSE(manager.IsBannerAvailable());
    network.NotifyLoaded(AdFormat::Banner);
    EXPECT_TRUE(manager.IsBannerAvailable());
    network.NotifyLoaded(AdFormat::Banner);
    network.NotifyLoadFailed(AdFormat::Banner);
    EXPECT_FALSE(manager.IsBannerAvailable());
    EXPECT_THAT(journal.lines, ElementsAre("banner loaded", "banner loaded")) << "a failed banner load is not retried by the game";
    EXPECT_THAT(network.requests, testing::Not(testing::Contains("load banner")));
}

TEST_F(MaxAdManagerScriptedTest, ARewardWithoutTheContinuePlacementIsOnlyCounted) {
    manager.Init(true);
    network.NotifyReward({"coins", 2});  // no video was shown by the game: no placement
    // The two spaces are meant: one follows the event's name, the other comes after the
    // placement's empty name.
    EXPECT_THAT(journal.lines, ElementsAre("RewardedForCount  : coins : 2"));

    network.rewardedReady = true;
    journal.lines.clear();
    EXPECT_TRUE(manager.ShowAdsToContinue());
    network.NotifyReward({"coins", 2});
    EXPECT_THAT(journal.lines, ElementsAre("shown", "RewardedAdsContinue ViewAdsToContinue : coins : 2",
                                           "RewardedForCount ViewAdsToContinue : coins : 2"));
}

TEST_F(MaxAdManagerScriptedTest, ARefusedShowAnswersFalseSoTheHeldStageCanGoOn) {
    manager.Init(true);
    network.interstitialReady = true;
    network.rewardedReady = true;
    // Both ads are ready but the network turns them down, a different path from a show without a
    // loaded ad. Once it accepts again a show succeeds, so a refusal leaves nothing behind that
    // blocks the next one.
    network.acceptsShows = false;
    EXPECT_FALSE(manager.ShowInterstitialAds());
    EXPECT_FALSE(manager.ShowAdsToContinue());
    network.acceptsShows = true;
    EXPECT_TRUE(manager.ShowInterstitialAds());
    EXPECT_THAT(network.requests, testing::IsSupersetOf({"show interstitial", "show rewarded"}));
}

}  // namespace
