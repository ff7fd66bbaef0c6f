#include "services/simulated_ad_network.h"

#include "engine/log.h"
#include "services/ad_settings.h"

#include <cmath>
#include <limits>

namespace services {
namespace {

constexpr const char* kNetworkName = "Simulated";
// One day, 86,400,000 ms: the longest delay or ad length the configuration accepts.
constexpr int64_t kMaxDelayMs = 24LL * 60 * 60 * 1000;

}  // namespace

SimulatedAdConfig ReadSimulatedAdConfig(ConfigReader& reader) {
    SimulatedAdConfig config;
    config.seed = reader.Integer("seed", 0, std::numeric_limits<int64_t>::max());
    if (auto v = reader.Number("fillRate", 0, 1)) config.fillRate = static_cast<float>(*v);
    if (auto v = reader.Integer("loadLatencyMs", 0, kMaxDelayMs)) config.loadLatencyMs = *v;
    if (auto v = reader.Number("displayFailureRate", 0, 1)) config.displayFailureRate = static_cast<float>(*v);
    if (auto v = reader.Integer("adLengthMs", 1, kMaxDelayMs)) config.adLengthMs = *v;
    if (auto v = reader.Integer("bannerWidth", 1, 100000)) config.bannerWidth = static_cast<int>(*v);
    if (auto v = reader.Integer("bannerHeight", 1, 100000)) config.bannerHeight = static_cast<int>(*v);
    if (auto v = reader.Integer("bannerRefreshMs", 0, kMaxDelayMs)) config.bannerRefreshMs = *v;
    if (auto v = reader.Bool("initialises")) config.initialises = *v;
    if (auto v = reader.Integer("initialisationDelayMs", 0, kMaxDelayMs)) config.initialisationDelayMs = *v;
    if (auto v = reader.String("rewardLabel")) config.reward.label = *v;
    if (auto v = reader.Integer("rewardAmount", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()))
        config.reward.amount = static_cast<int32_t>(*v);
    reader.RejectUnknownFields();
    return config;
}

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdConfig config, engine::Random& random, Clock& clock, MainThreadQueue& queue,
                                       engine::Vec2 screenPixels)
    : config_(std::move(config)), random_(random), clock_(clock), screen_(screenPixels), timer_(clock, queue) {
    if (config_.seed) random_.Seed(static_cast<uint64_t>(*config_.seed));
}

// Keeps the verdict and not the key; a malformed key set later clears an earlier good one.
void SimulatedAdNetwork::SetAccountKey(std::string key) { hasKey_ = IsAdAccountKey(key); }

void SimulatedAdNetwork::Initialise() {
    if (initialising_ || initialised_) return;
    if (!hasKey_) {
        engine::Log::Error("ad network: cannot initialise without a well-formed account key");
        return;
    }
    initialising_ = true;
    // initialising_ stays set here, so later calls return at the top and the network never starts.
    if (!config_.initialises) return;
    timer_.After(config_.initialisationDelayMs, [this] {
        // The flags change before the notice, so a listener can already load ads from inside it.
        initialising_ = false;
        initialised_ = true;
        RaiseInitialised({kNetworkName, clock_.NowMs()});
        // Starts the banners created before the network was up. One created by a listener during
        // the notice above is already loading, and LoadBanner skips it.
        for (const auto& [adUnitId, banner] : banners_) LoadBanner(adUnitId);
    });
}

AdInfo SimulatedAdNetwork::Info(AdFormat format, const std::string& adUnitId) const { return {adUnitId, format, kNetworkName}; }

void SimulatedAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    Unit& unit = units_[{format, adUnitId}];
    ++unit.loadRequests;
    if (!initialised_) {
        // The refused request is not kept for later: the unit stays Empty and has to be loaded
        // again after the start.
        timer_.After(0, [this, format, adUnitId] {
            RaiseLoadFailed(format, adUnitId, {AdErrorCode::NotInitialised, "the ad network has not started"});
        });
        return;
    }
    // A request made while Loading or Ready is counted but gets no notice of its own.
    if (unit.state != LoadState::Empty) return;  // one load at a time; a loaded ad stays until shown
    unit.state = LoadState::Loading;
    timer_.After(config_.loadLatencyMs, [this, format, adUnitId] { FinishLoad(format, adUnitId); });
}

void SimulatedAdNetwork::FinishLoad(AdFormat format, const std::string& adUnitId) {
    Unit& unit = units_[{format, adUnitId}];
    // In both branches the state is set before the notice, so a listener may show the ad or ask
    // for another load from inside it.
    if (Fills()) {
        unit.state = LoadState::Ready;
        RaiseLoaded(Info(format, adUnitId));
    } else {
        unit.state = LoadState::Empty;
        RaiseLoadFailed(format, adUnitId, {AdErrorCode::NoFill, "no ad to show"});
    }
}

bool SimulatedAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    auto it = units_.find({format, adUnitId});
    return it != units_.end() && it->second.state == LoadState::Ready;
}

int SimulatedAdNetwork::LoadRequestCount(const std::string& adUnitId) const {
    int count = 0;
    // Units are keyed by format as well as id, so one id used for both is summed: 2 interstitial
    // and 1 rewarded requests give 3.
    for (const auto& [key, unit] : units_)
        if (key.second == adUnitId) count += unit.loadRequests;
    return count;
}

bool SimulatedAdNetwork::FailDisplay(const AdInfo& info, AdErrorCode code, std::string message) {
    timer_.After(0, [this, info, error = AdError{code, std::move(message)}] { RaiseDisplayFailed(info, error); });
    return false;
}

bool SimulatedAdNetwork::Show(AdFormat format, const std::string& adUnitId) {
    AdInfo info = Info(format, adUnitId);
    if (showing_) return FailDisplay(info, AdErrorCode::AlreadyShowing, "another ad is on screen");
    if (!IsReady(format, adUnitId)) return FailDisplay(info, AdErrorCode::NotReady, "no ad is loaded");
    units_[{format, adUnitId}].state = LoadState::Empty;  // a shown or failed ad is used up
    if (random_.Value() < config_.displayFailureRate) return FailDisplay(info, AdErrorCode::DisplayFailed, "the ad could not be presented");

    uint64_t showId = nextShowId_++;
    showing_ = Showing{showId, info, clock_.NowMs() + config_.adLengthMs};
    timer_.After(0, [this, info] { RaiseDisplayed(info); });
    timer_.After(config_.adLengthMs, [this, showId] { FinishShow(showId); });
    return true;
}

void SimulatedAdNetwork::FinishShow(uint64_t showId) {
    if (!showing_ || showing_->id != showId) return;  // closed early: its end no longer counts
    // Copied out and cleared before the notices, so a listener may show the next ad from inside
    // them.
    AdInfo info = showing_->info;
    showing_.reset();
    // Reward first: a listener that acts on it may stop listening before the hidden notice.
    if (info.format == AdFormat::Rewarded) RaiseReward(info, config_.reward);
    RaiseHidden(info);
}

std::optional<ShownAdView> SimulatedAdNetwork::ShownAd() const {
    if (!showing_) return std::nullopt;
    // The clock can pass the end before the timer's callback has run: with the end at 6000 and the
    // time at 6200 this gives 0, not -200.
    return ShownAdView{showing_->info.format, std::max<int64_t>(0, showing_->endsAtMs - clock_.NowMs()), config_.reward};
}

void SimulatedAdNetwork::Click() {
    if (!showing_) return;
    // Captures a copy of the info, so the click is still reported if the ad closes before the
    // notice runs.
    timer_.After(0, [this, info = showing_->info] { RaiseClicked(info); });
}

void SimulatedAdNetwork::Close() {
    if (!showing_) return;
    AdInfo info = showing_->info;
    // Cleared at once, so another ad can be shown before the hidden notice goes out. The pending
    // FinishShow then finds no matching id and raises no reward.
    showing_.reset();
    timer_.After(0, [this, info] { RaiseHidden(info); });
}

void SimulatedAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    // try_emplace keeps an existing banner, so a repeated call only moves it and starts no second
    // refresh cycle.
    auto [it, created] = banners_.try_emplace(adUnitId);
    it->second.position = position;
    if (created && initialised_) LoadBanner(adUnitId);
}

void SimulatedAdNetwork::LoadBanner(const std::string& adUnitId) {
    Banner& banner = banners_.at(adUnitId);
    if (banner.loading) return;
    banner.loading = true;
    timer_.After(config_.loadLatencyMs, [this, adUnitId] { FinishBannerLoad(adUnitId); });
}

void SimulatedAdNetwork::FinishBannerLoad(const std::string& adUnitId) {
    // Banners are never removed from the map, so at() finds the entry whenever a timer fires.
    Banner& banner = banners_.at(adUnitId);
    banner.loading = false;
    if (Fills()) {
        // Never reset: a later refresh without a fill leaves the banner drawable.
        banner.hasFrame = true;
        RaiseLoaded(Info(AdFormat::Banner, adUnitId));
    } else {
        RaiseLoadFailed(AdFormat::Banner, adUnitId, {AdErrorCode::NoFill, "no banner to show"});
    }
    // Scheduled after a failed load too, so an empty banner tries again. The delay starts when a
    // load ends: with 500 ms latency and 30000 ms refresh, loads finish about 30500 ms apart.
    if (config_.bannerRefreshMs > 0) timer_.After(config_.bannerRefreshMs, [this, adUnitId] { LoadBanner(adUnitId); });
}

void SimulatedAdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    // Like ShowBanner and HideBanner, this ignores an id that CreateBanner has not seen.
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.background = color;
}

void SimulatedAdNetwork::ShowBanner(const std::string& adUnitId) {
    // May be set before the first load ends; VisibleBanners leaves the banner out until it has a
    // frame.
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.visible = true;
}

void SimulatedAdNetwork::HideBanner(const std::string& adUnitId) {
    if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second.visible = false;
}

namespace {
constexpr float kBannerReferenceWidth = 1080;  // the screen width the configured banner size is for
}  // namespace

engine::Rect SimulatedAdNetwork::BannerLayout(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end() || !it->second.hasFrame) return {};
    // Whole pixels, as a device lays a banner out: a fractional edge would leave a row of the game
    // half showing beside it.
    const float scale = screen_.x / kBannerReferenceWidth;
    const float width = std::round(static_cast<float>(config_.bannerWidth) * scale);
    const float height = std::round(static_cast<float>(config_.bannerHeight) * scale);
    const float y =
        it->second.position == BannerPosition::BottomCenter ? std::round(safeArea_.bottom) : screen_.y - height - std::round(safeArea_.top);
    return {std::floor((screen_.x - width) / 2), y, width, height};
}

std::vector<BannerView> SimulatedAdNetwork::VisibleBanners() const {
    std::vector<BannerView> views;
    for (const auto& [adUnitId, banner] : banners_)
        if (banner.visible && banner.hasFrame) views.push_back({BannerLayout(adUnitId), banner.background});
    return views;
}

}  // namespace services
