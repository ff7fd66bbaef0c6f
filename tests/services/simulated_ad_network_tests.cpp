/*
 * Runs SimulatedAdNetwork through start-up, loading, showing, rewards, banners and teardown, with
 * time moved by hand so that each delay can be checked to the millisecond. The fixture's Make
 * registers handlers that turn notices into short lines of text, and the tests compare those lines
 * in order. Notices pass through a MainThreadQueue, so nothing is heard until the queue is
 * drained, which Step does after advancing the clock. A typical test calls Make, then Start, then
 * Load or LoadAndShow, stepping in between. Interstitial and rewarded ads share one parameterised
 * set of tests, while banners have their own.
 */
#include "services/simulated_ad_network.h"

#include "engine/log.h"
#include "services/ad_settings.h"
#include "services/manual_clock.h"
#include "services/quick_ad_config.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace services {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the services
// namespace and outside the unnamed one. With it, a failing check prints the format's name instead
// of a raw value.
void PrintTo(AdFormat format, std::ostream* out) { *out << AdFormatName(format); }

namespace {

// Configured banner sizes come out unscaled at this width: a 960 x 150 banner gets a 960 x 150
// frame. The banner tests use that as their base before they change the screen size.
const engine::Vec2 kScreen{1080, 2280};

// The shipped settings give well-formed key and unit ids.
AdSettings ShippedSettings() {
    // The callback answers nullopt whatever it is asked for, so it adds nothing to what the file
    // holds.
    return LoadAdSettings(DRALEN_ASSETS "/0GameConfig/AdSettings.json", [](const char*) { return std::nullopt; });
}

class SimulatedAdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared by the whole process. Clearing it here lets a test count error lines
        // without seeing those of an earlier test, and TearDown turns the echo back on for
        // whatever runs next.
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    // Builds the network and writes every notice it delivers as one line of text.
    void Make(SimulatedAdConfig config) {
        // Kept because Start and LoadAndShow step by the delays of the same config. Make leaves
        // old notices in place; Start is what clears them.
        config_ = config;
        network = std::make_unique<SimulatedAdNetwork>(config, random, clock, queue, kScreen);
        network->AddInitialisedHandler([this](const AdNetworkConfiguration& c) {
            notices.push_back(fmt::format("initialised {} at {}", c.networkName, c.initialisedAtMs));
        });
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
            std::string name = AdFormatName(format);
            // A handler factory: it captures the format's name and the verb by value, because the
            // handlers live on after this loop iteration has ended. The pointer in `what` refers
            // to a string literal, so copying it is enough.
            auto plain = [this, name](const char* what) {
                return [this, name, what](const std::string& unit, const AdInfo& info) {
                    // Checked on every plain notice, so each test also verifies that the unit id
                    // passed alongside agrees with the one inside the ad info.
                    EXPECT_EQ(unit, info.adUnitId);
                    notices.push_back(name + " " + what);
                };
            };
            network->AddLoadedHandler(format, plain("loaded"));
            network->AddDisplayedHandler(format, plain("displayed"));
            network->AddClickedHandler(format, plain("clicked"));
            network->AddHiddenHandler(format, plain("hidden"));
            network->AddLoadFailedHandler(format, [this, name](const std::string&, const AdError& e) {
                notices.push_back(name + " load failed " + AdErrorCodeName(e.code));
            });
            network->AddDisplayFailedHandler(format, [this, name](const std::string&, const AdError& e, const AdInfo&) {
                notices.push_back(name + " display failed " + AdErrorCodeName(e.code));
            });
        }
        // Registered once rather than per format, so the format in the line comes from the ad
        // info. This way a reward given for an interstitial would show up in the notices as well.
        network->AddRewardHandler([this](const std::string&, const AdReward& r, const AdInfo& info) {
            notices.push_back(fmt::format("{} reward {} {}", AdFormatName(info.format), r.label, r.amount));
        });
    }

    // Brings a network from Make to the initialised state. The key must be set before Initialise,
    // and the step covers exactly the configured delay. Clearing at the end removes the
    // initialised notice, so tests see only what they cause themselves.
    void Start() {
        network->SetAccountKey(settings.accountKey);
        network->Initialise();
        Step(config_.initialisationDelayMs);
        ASSERT_TRUE(network->IsInitialised());
        notices.clear();
    }

    // The clock moves first so that notices of whatever falls due in this step are delivered by
    // the same step. Step(0) moves no time and just delivers what is already waiting.
    void Step(int64_t ms) {
        clock.Advance(ms);
        queue.Drain();
    }

    // Every format other than Interstitial is treated as Rewarded here, and in IsReady and Show
    // too, so these helpers must not be given Banner. UnitOf does handle all three.
    void Load(AdFormat format) {
        if (format == AdFormat::Interstitial)
            network->LoadInterstitial(UnitOf(format));
        else
            network->LoadRewarded(UnitOf(format));
    }
    bool IsReady(AdFormat format) const {
        return format == AdFormat::Interstitial ? network->IsInterstitialReady(UnitOf(format)) : network->IsRewardedReady(UnitOf(format));
    }
    // The network's answer: whether the ad went on screen.
    bool Show(AdFormat format) {
        return format == AdFormat::Interstitial ? network->ShowInterstitial(UnitOf(format)) : network->ShowRewarded(UnitOf(format));
    }
    const std::string& UnitOf(AdFormat format) const {
        return format == AdFormat::Interstitial ? settings.interstitialUnitId
               : format == AdFormat::Rewarded   ? settings.rewardedUnitId
                                                : settings.bannerUnitId;
    }
    // Leaves the ad just asked for, with its displayed or failed notice still queued until the
    // next Step. The earlier clear drops the loaded notice, so later checks start from the show
    // itself. The answer goes into shownAnswer because ASSERT_TRUE requires a function that
    // returns void.
    void LoadAndShow(AdFormat format) {
        Load(format);
        Step(config_.loadLatencyMs);
        ASSERT_TRUE(IsReady(format));
        notices.clear();
        shownAnswer = Show(format);
    }

    using Lines = std::vector<std::string>;
    AdSettings settings = ShippedSettings();
    ManualClock clock;
    MainThreadQueue queue;
    engine::Random random{11};
    SimulatedAdConfig config_;
    // Declared after the clock, queue and random generator it is built from, so it is destroyed
    // before them.
    std::unique_ptr<SimulatedAdNetwork> network;
    Lines notices;
    bool shownAnswer = false;  // what the last LoadAndShow was answered
};

TEST_F(SimulatedAdNetworkTest, InitialisesAfterItsDelayAndOnlyWithAWellFormedKey) {
    Make(QuickAdConfig());
    network->SetAccountKey("too-short");
    network->Initialise();
    // Far longer than the 50 ms delay, which shows that the badly formed key was refused and the
    // start is not merely late.
    Step(10'000);
    EXPECT_FALSE(network->IsInitialised());
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(engine::Log::Lines(engine::LogLevel::Error).size(), 1u);

    network->SetAccountKey(settings.accountKey);
    network->Initialise();
    // The earlier wait has already moved the clock, so the expected time in the notice is worked
    // out from this moment: asked + 50.
    int64_t asked = clock.NowMs();
    // 49 ms and then 1 ms bracket the delay: not ready at 49, ready at exactly 50.
    Step(49);
    EXPECT_FALSE(network->IsInitialised());
    Step(1);
    EXPECT_TRUE(network->IsInitialised());
    EXPECT_EQ(notices, Lines{fmt::format("initialised Simulated at {}", asked + 50)});

    network->Initialise();
    Step(10'000);
    EXPECT_EQ(notices.size(), 1u) << "initialising twice reports once";
}

TEST_F(SimulatedAdNetworkTest, ANetworkThatNeverInitialisesRefusesEveryLoad) {
    auto config = QuickAdConfig();
    config.initialises = false;
    Make(config);
    network->SetAccountKey(settings.accountKey);
    network->Initialise();
    network->CreateBanner(settings.bannerUnitId, BannerPosition::BottomCenter);
    Step(60'000);
    EXPECT_FALSE(network->IsInitialised());
    EXPECT_TRUE(notices.empty()) << "no initialised notice and no banner load";

    network->LoadInterstitial(settings.interstitialUnitId);
    network->LoadRewarded(settings.rewardedUnitId);
    // No time needs to pass: a refusal does not wait for the load latency, only for the queue to
    // be drained.
    Step(0);
    EXPECT_EQ(notices, (Lines{"interstitial load failed NotInitialised", "rewarded load failed NotInitialised"}));
    // Refused requests are counted too.
    EXPECT_EQ(network->LoadRequestCount(settings.interstitialUnitId), 1);
    EXPECT_FALSE(network->IsInterstitialReady(settings.interstitialUnitId));
}

class FullscreenFormatTest : public SimulatedAdNetworkTest, public ::testing::WithParamInterface<AdFormat> {
protected:
    // The same name that Make puts at the front of each line, so expected notices can be built
    // from the parameter.
    std::string Name() const { return AdFormatName(GetParam()); }
};

TEST_P(FullscreenFormatTest, ALoadFillsAfterItsLatency) {
    Make(QuickAdConfig());
    Start();
    Load(GetParam());
    Load(GetParam());  // a second request while loading is not a second load
    Step(99);
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(IsReady(GetParam()));
    Step(1);
    EXPECT_EQ(notices, Lines{Name() + " loaded"});
    EXPECT_TRUE(IsReady(GetParam()));
    // The counter counts requests, not loads: two were made, yet only one loaded notice arrived.
    EXPECT_EQ(network->LoadRequestCount(UnitOf(GetParam())), 2);
}

TEST_P(FullscreenFormatTest, ALoadWithoutFillFailsAndCanBeRetried) {
    auto config = QuickAdConfig();
    config.fillRate = 0;
    Make(config);
    Start();
    Load(GetParam());
    Step(100);
    EXPECT_EQ(notices, Lines{Name() + " load failed NoFill"});
    EXPECT_FALSE(IsReady(GetParam()));
    Load(GetParam());
    Step(100);
    // A second failure notice proves that the first failure ended the loading state; otherwise the
    // retry would have been swallowed like a repeated request during a load.
    EXPECT_EQ(notices.size(), 2u);
}

TEST_P(FullscreenFormatTest, ShowingWithoutALoadedAdFailsToDisplay) {
    Make(QuickAdConfig());
    Start();
    EXPECT_FALSE(Show(GetParam()));
    EXPECT_TRUE(notices.empty()) << "notices never arrive inside the call";
    // Drained without moving the clock, since the failure is already queued when Show returns.
    queue.Drain();
    EXPECT_EQ(notices, Lines{Name() + " display failed NotReady"});
    EXPECT_FALSE(network->ShownAd());
}

TEST_P(FullscreenFormatTest, ADisplayFailureUsesTheAdUp) {
    auto config = QuickAdConfig();
    config.displayFailureRate = 1;
    Make(config);
    Start();
    LoadAndShow(GetParam());
    // The caller learns of the failure from the return value at once, while the notice follows
    // through the queue.
    EXPECT_FALSE(shownAnswer);
    Step(0);
    EXPECT_EQ(notices, Lines{Name() + " display failed DisplayFailed"});
    // A failed display consumes the ad, so another load is needed. Compare the AlreadyShowing
    // refusal, which leaves the ad ready.
    EXPECT_FALSE(IsReady(GetParam()));
    EXPECT_FALSE(network->ShownAd());
}

TEST_P(FullscreenFormatTest, AnAdWatchedToItsEndCountsDownThenHides) {
    Make(QuickAdConfig());
    Start();
    LoadAndShow(GetParam());
    EXPECT_TRUE(shownAnswer);
    EXPECT_FALSE(IsReady(GetParam())) << "a shown ad is used up";
    // The ad runs for 1000 ms: 400 gone leaves 600, so it is still up after 599 more and gone
    // after the last one.
    Step(400);
    auto shown = network->ShownAd();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->format, GetParam());
    EXPECT_EQ(shown->remainingMs, 600);
    network->Click();
    Step(599);
    EXPECT_TRUE(network->ShownAd());
    Step(1);
    EXPECT_FALSE(network->ShownAd());
    Lines expected{Name() + " displayed", Name() + " clicked"};
    // The reward comes only with the rewarded format, and its place in the list fixes the order:
    // after the click, before hidden.
    if (GetParam() == AdFormat::Rewarded) expected.push_back("rewarded reward continue 3");
    expected.push_back(Name() + " hidden");
    EXPECT_EQ(notices, expected);
}

TEST_P(FullscreenFormatTest, AnAdClosedBeforeItsEndHidesWithoutReward) {
    Make(QuickAdConfig());
    Start();
    LoadAndShow(GetParam());
    Step(300);
    network->Close();
    // Close takes the ad down at once; only the hidden notice waits for the next drain.
    EXPECT_FALSE(network->ShownAd());
    Step(0);
    EXPECT_EQ(notices, (Lines{Name() + " displayed", Name() + " hidden"}));

    // The next ad runs its own full length: the closed one's end does not cut it short.
    LoadAndShow(GetParam());
    // If the first ad went up at 0, it was closed at 300 and the second went up at 400 after its
    // 100 ms load. This step reaches 1000, the first ad's planned end, with 600 of the second ad's
    // 1000 ms played; the 400 below finish it.
    Step(600);  // the closed ad would have ended here
    EXPECT_TRUE(network->ShownAd());
    EXPECT_EQ(notices, Lines{Name() + " displayed"});
    Step(400);
    EXPECT_FALSE(network->ShownAd());
    EXPECT_EQ(notices.back(), Name() + " hidden");
}

TEST_P(FullscreenFormatTest, ShowingOverAnAdUpFailsAndLeavesItRunning) {
    Make(QuickAdConfig());
    Start();
    // Puts up the other format, so the refusal is shown to hold across formats and not just within
    // one.
    LoadAndShow(AdFormat::Interstitial == GetParam() ? AdFormat::Rewarded : AdFormat::Interstitial);
    Load(GetParam());
    Step(100);
    // Drops the other ad's displayed notice and this one's loaded notice, leaving only the result
    // of the refused show.
    notices.clear();
    EXPECT_FALSE(Show(GetParam()));
    Step(0);
    EXPECT_EQ(notices, Lines{Name() + " display failed AlreadyShowing"});
    EXPECT_TRUE(network->ShownAd());
    EXPECT_TRUE(IsReady(GetParam())) << "the refused ad is still there to show later";
}

INSTANTIATE_TEST_SUITE_P(Formats, FullscreenFormatTest, ::testing::Values(AdFormat::Interstitial, AdFormat::Rewarded),
                         [](const auto& info) { return std::string(AdFormatName(info.param)); });

TEST_F(SimulatedAdNetworkTest, TheRewardReachesListenersBeforeTheHiddenNoticeOfTheSameAd) {
    Make(QuickAdConfig());
    Start();
    // A listener that stops caring once rewarded, as the continue popup does.
    bool listening = true;
    Lines heard;
    network->AddRewardHandler([&](const std::string&, const AdReward&, const AdInfo&) {
        if (listening) heard.push_back("reward");
        listening = false;
    });
    // If hidden came first, `listening` would still be true and the list would read hidden,
    // reward. A lone reward therefore proves the order.
    network->AddHiddenHandler(AdFormat::Rewarded, [&](const std::string&, const AdInfo&) {
        if (listening) heard.push_back("hidden");
    });
    LoadAndShow(AdFormat::Rewarded);
    Step(1000);
    EXPECT_EQ(heard, Lines{"reward"});
}

TEST_F(SimulatedAdNetworkTest, ABannerCreatedBeforeStartUpLoadsOnceStartedAndRefreshes) {
    auto config = QuickAdConfig();
    config.bannerRefreshMs = 2000;
    Make(config);
    // Creation, colour and visibility are all set before start-up and must be remembered until the
    // banner has loaded.
    network->CreateBanner(settings.bannerUnitId, BannerPosition::BottomCenter);
    network->SetBannerBackgroundColor(settings.bannerUnitId, {0.5f, 0.5f, 0.5f, 1});
    network->ShowBanner(settings.bannerUnitId);
    EXPECT_EQ(network->BannerLayout(settings.bannerUnitId).width, 0) << "no frame before it has loaded";
    EXPECT_TRUE(network->VisibleBanners().empty());
    Start();
    Step(100);
    EXPECT_EQ(notices, Lines{"banner loaded"});
    EXPECT_EQ(network->BannerLayout(settings.bannerUnitId), (engine::Rect{0, 0, 1080, 170}));
    ASSERT_EQ(network->VisibleBanners().size(), 1u);
    EXPECT_EQ(network->VisibleBanners()[0].background, (engine::Color{0.5f, 0.5f, 0.5f, 1}));

    // 2000 ms bring the refresh round, and the next 100 are the latency of the load it starts.
    Step(2000);
    Step(100);
    EXPECT_EQ(notices, (Lines{"banner loaded", "banner loaded"}));
    network->HideBanner(settings.bannerUnitId);
    EXPECT_TRUE(network->VisibleBanners().empty());
}

TEST_F(SimulatedAdNetworkTest, ABannerWithoutFillFailsAndHasNoFrame) {
    auto config = QuickAdConfig();
    config.fillRate = 0;
    Make(config);
    Start();
    network->CreateBanner(settings.bannerUnitId, BannerPosition::BottomCenter);
    network->ShowBanner(settings.bannerUnitId);
    Step(100);
    EXPECT_EQ(notices, Lines{"banner load failed NoFill"});
    EXPECT_EQ(network->BannerLayout(settings.bannerUnitId).width, 0);
    EXPECT_TRUE(network->VisibleBanners().empty());
    Step(60'000);
    EXPECT_EQ(notices.size(), 1u) << "without refresh a banner loads once";
}

TEST_F(SimulatedAdNetworkTest, ABannerFrameIsCentredAtItsEdgeOfTheScreenAndScalesWithItsWidthInWholePixels) {
    auto config = QuickAdConfig();
    config.bannerWidth = 960;
    config.bannerHeight = 150;
    Make(config);
    Start();
    network->CreateBanner("top", BannerPosition::TopCenter);
    network->CreateBanner("bottom", BannerPosition::BottomCenter);
    Step(100);
    // The frame is centred: (1080 - 960) / 2 = 60. Y grows upwards from the bottom edge, so the
    // top banner sits at 2280 - 150 and the bottom one at 0.
    EXPECT_EQ(network->BannerLayout("top"), (engine::Rect{60, 2280 - 150, 960, 150}));
    EXPECT_EQ(network->BannerLayout("bottom"), (engine::Rect{60, 0, 960, 150}));
    network->SetScreenSize({540, 1140});
    EXPECT_EQ(network->BannerLayout("top"), (engine::Rect{30, 1140 - 75, 480, 75}));
    // The scale is 721 / 1080, about 0.668. Width and height are rounded to 641 and 100, and x
    // follows from the rounded width: (721 - 641) / 2 = 40.
    network->SetScreenSize({721, 1280});  // 640.9 x 100.1
    EXPECT_EQ(network->BannerLayout("bottom"), (engine::Rect{40, 0, 641, 100}));
    // Inside the safe area: above a home bar, below a notch.
    network->SetSafeArea({90, 60.4f, 0, 0});
    EXPECT_EQ(network->BannerLayout("bottom"), (engine::Rect{40, 60, 641, 100}));
    EXPECT_EQ(network->BannerLayout("top"), (engine::Rect{40, 1280 - 100 - 90, 641, 100}));
    EXPECT_EQ(network->BannerLayout("unknown").width, 0);
}

TEST_F(SimulatedAdNetworkTest, TheSameSeedGivesTheSameFills) {
    auto config = QuickAdConfig();
    config.fillRate = 0.5f;
    config.seed = 1234;
    auto run = [&] {
        random.Seed(999);  // overridden by the configured seed
        Make(config);
        Start();
        for (int i = 0; i < 40; ++i) {
            network->LoadInterstitial(settings.interstitialUnitId);
            Step(100);
            if (network->IsInterstitialReady(settings.interstitialUnitId)) {
                network->ShowInterstitial(settings.interstitialUnitId);
                // Plays the ad to its end, so that the next round starts with nothing loaded and
                // nothing on screen.
                Step(1000);
            }
        }
        return notices;
    };
    Lines first = run();
    Lines second = run();
    EXPECT_EQ(first, second);
    auto fills = std::count(first.begin(), first.end(), "interstitial loaded");
    // Around 20 fills are expected from 40 tries at one half. The bounds are wide, but they catch
    // a rate that is ignored and always or never fills.
    EXPECT_GT(fills, 5);
    EXPECT_LT(fills, 35);
}

TEST_F(SimulatedAdNetworkTest, TheKeyAndUnitIdsNeverReachTheLog) {
    auto config = QuickAdConfig();
    // Rates of one half send the rounds below through both successful and failing loads and
    // displays, so the messages of each outcome get checked.
    config.fillRate = 0.5f;
    config.displayFailureRate = 0.5f;
    Make(config);
    network->LoadInterstitial(settings.interstitialUnitId);  // before start-up
    Start();
    network->CreateBanner(settings.bannerUnitId, BannerPosition::BottomCenter);
    for (int i = 0; i < 20; ++i) {
        network->LoadInterstitial(settings.interstitialUnitId);
        network->LoadRewarded(settings.rewardedUnitId);
        Step(100);
        network->ShowRewarded(settings.rewardedUnitId);
        // Asked for straight after the rewarded ad, so in rounds where that one went up this call
        // meets an ad already on screen.
        network->ShowInterstitial(settings.interstitialUnitId);
        Step(1000);
    }
    network->SetAccountKey(settings.accountKey.substr(1));
    network->Initialise();
    for (const auto& entry : engine::Log::Slice(0, engine::Log::Count()))
        for (const auto& secret : {settings.accountKey, settings.interstitialUnitId, settings.rewardedUnitId, settings.bannerUnitId})
            EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
}

TEST_F(SimulatedAdNetworkTest, NoticesStillQueuedWhenTheNetworkGoesAreDropped) {
    Make(QuickAdConfig());
    Start();
    LoadAndShow(AdFormat::Rewarded);
    network->Close();
    network.reset();
    // Both entries still count as run although the network is gone; they must notice that and
    // reach no handler.
    EXPECT_EQ(queue.Drain(), 2u);  // displayed and hidden, both dropped
    // Passes the moment when the closed ad would have ended, so a timer left behind by the
    // destroyed network would be exposed here.
    Step(10'000);
    EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace services
