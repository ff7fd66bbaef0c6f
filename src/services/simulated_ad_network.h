#pragma once
// A local ad network: seeded fills and display failures, load latency, timed ads and a refreshing
// banner, all on an injected clock. A shown ad can be watched, clicked and closed, so a window can
// draw it as a full-screen card with a countdown; left alone it ends by itself after its length.

#include "engine/random.h"
#include "engine/screen.h"
#include "services/ad_network.h"
#include "services/clock.h"
#include "services/config_reader.h"
#include "services/main_thread_queue.h"
#include "services/timer.h"

#include <map>
#include <optional>
#include <utility>

namespace services {

struct SimulatedAdConfig {
    std::optional<int64_t> seed;          // when set, reseeds the random source given to the network
    float fillRate = 1.0f;                // probability that a load (or banner refresh) gets an ad
    int64_t loadLatencyMs = 500;          // from a load request to its notice
    float displayFailureRate = 0.0f;      // probability that showing a loaded ad fails
    int64_t adLengthMs = 5000;            // how long a full-screen ad runs
    int bannerWidth = 1080;               // banner frame in pixels on a screen 1080 pixels wide; it
    int bannerHeight = 170;               // scales with the screen's width, as a phone's density does
    int64_t bannerRefreshMs = 30000;      // from one banner load to the next; 0: loads once
    bool initialises = true;              // false: the service never reports that it has started
    int64_t initialisationDelayMs = 300;  // from Initialise to the initialised notice
    AdReward reward{"continue", 1};       // granted by a rewarded ad watched to its end (the game offers continues)
};

// Reads the fields above (all optional: "seed", "fillRate", "loadLatencyMs", "displayFailureRate",
// "adLengthMs", "bannerWidth", "bannerHeight", "bannerRefreshMs", "initialises",
// "initialisationDelayMs", "rewardLabel", "rewardAmount"); throws ConfigError.
SimulatedAdConfig ReadSimulatedAdConfig(ConfigReader& reader);

// The full-screen ad currently up.
struct ShownAdView {
    AdFormat format = AdFormat::Interstitial;
    int64_t remainingMs = 0;
    AdReward reward;  // what a rewarded ad will grant
};

// A banner to draw.
struct BannerView {
    engine::Rect frame;
    engine::Color background;
};

// Everything runs on the main thread: calls, and notices through the queue at its Drain.
class SimulatedAdNetwork final : public AdNetwork {
public:
    SimulatedAdNetwork(SimulatedAdConfig config, engine::Random& random, Clock& clock, MainThreadQueue& queue, engine::Vec2 screenPixels);

    void SetAccountKey(std::string key) override;
    void Initialise() override;
    bool IsInitialised() const override { return initialised_; }

    void LoadInterstitial(const std::string& adUnitId) override { Load(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override { return IsReady(AdFormat::Interstitial, adUnitId); }
    bool ShowInterstitial(const std::string& adUnitId) override { return Show(AdFormat::Interstitial, adUnitId); }
    void LoadRewarded(const std::string& adUnitId) override { Load(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedReady(const std::string& adUnitId) const override { return IsReady(AdFormat::Rewarded, adUnitId); }
    bool ShowRewarded(const std::string& adUnitId) override { return Show(AdFormat::Rewarded, adUnitId); }

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    engine::Rect BannerLayout(const std::string& adUnitId) const override;

    // The player's side of a shown ad: the card, a tap on it, its close control. A rewarded ad
    // closed before its end grants nothing.
    std::optional<ShownAdView> ShownAd() const;
    void Click();
    void Close();
    // Banners that are shown and have a frame.
    std::vector<BannerView> VisibleBanners() const;
    void SetScreenSize(engine::Vec2 screenPixels) { screen_ = screenPixels; }
    // The screen's safe-area insets in pixels: a banner stands inside them, as a device lays it out.
    void SetSafeArea(engine::Insets insets) { safeArea_ = insets; }
    // How many loads were asked for on a full-screen unit, including refused ones.
    int LoadRequestCount(const std::string& adUnitId) const;

private:
    enum class LoadState { Empty, Loading, Ready };
    struct Unit {
        LoadState state = LoadState::Empty;
        int loadRequests = 0;
    };
    struct Banner {
        BannerPosition position = BannerPosition::BottomCenter;
        engine::Color background{0, 0, 0, 0};
        bool loading = false;
        bool hasFrame = false;  // it has loaded at least once
        bool visible = false;
    };
    struct Showing {
        uint64_t id;
        AdInfo info;
        int64_t endsAtMs;
    };

    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    bool Show(AdFormat format, const std::string& adUnitId);
    void FinishLoad(AdFormat format, const std::string& adUnitId);
    void FinishShow(uint64_t showId);
    void LoadBanner(const std::string& adUnitId);
    void FinishBannerLoad(const std::string& adUnitId);
    // Posts the display-failed notice; false, the answer of a refused show.
    bool FailDisplay(const AdInfo& info, AdErrorCode code, std::string message);
    bool Fills() { return random_.Value() < config_.fillRate; }
    AdInfo Info(AdFormat format, const std::string& adUnitId) const;

    SimulatedAdConfig config_;
    engine::Random& random_;
    Clock& clock_;
    engine::Vec2 screen_;
    engine::Insets safeArea_;
    bool hasKey_ = false;
    bool initialising_ = false;
    bool initialised_ = false;
    std::map<std::pair<AdFormat, std::string>, Unit> units_;
    std::map<std::string, Banner> banners_;
    std::optional<Showing> showing_;
    uint64_t nextShowId_ = 1;
    Timer timer_;  // last: its pending callbacks, which use the rest, go first
};

}  // namespace services
