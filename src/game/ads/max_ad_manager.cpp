/*
 * Runs the game's interstitial, rewarded and banner ads over one ad network object. Init registers
 * handlers for the network's notices, and the start-up notice leads to the first load requests.
 * From then on the notices drive the work: a failed load schedules a delayed retry, while an ad
 * that closes or cannot be displayed requests its successor at once. The show methods announce the
 * ad on the bus, and the later hidden or display-failed notice dispatches the matching hidden
 * event. Rewarded outcomes also go to the subscribers of the manager's own events.
 */
#include "game/ads/max_ad_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "game/core/signals.h"

namespace Torvane::Ads {
namespace {

using Dralen::Signals;
using services::AdFormat;
using services::AdInfo;

constexpr int32_t kMaxBackOffExponent = 6;  // 64 s

}  // namespace

// Looks up the bus events once and keeps references to them; the network is not called until Init.
MaxAdManager::MaxAdManager(services::AdNetwork& network, services::AdSettings settings, services::Timer& retryTimer)
    : network_(network),
      settings_(std::move(settings)),
      retryTimer_(retryTimer),
      adsShownEvent_(Signals::Get<Dralen::FullscreenAdsShownEvent>()),
      adsHiddenEvent_(Signals::Get<Dralen::FullscreenAdsHiddenEvent>()),
      bannerLoadedEvent_(Signals::Get<Dralen::BannerLoadedEvent>()),
      intersCompletedEvent_(Signals::Get<Dralen::SetTimeIntersShowCompleted>()) {}

void MaxAdManager::Init(bool) {
    // The network's handlers cannot be removed, so a second start would hear every notice twice.
    if (initialised_) return;
    initialised_ = true;
    hasLoadedBanner_ = false;
    // Registered before Initialise, so the start-up notice already has a listener when it arrives.
    network_.AddInitialisedHandler([this](const services::AdNetworkConfiguration&) { PreloadAds(); });
    network_.SetAccountKey(settings_.accountKey);
    network_.Initialise();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

// Requests both formats without the readiness check of the Load methods, since nothing has been
// asked for yet.
void MaxAdManager::PreloadAds() {
    network_.LoadInterstitial(settings_.interstitialUnitId);
    network_.LoadRewarded(settings_.rewardedUnitId);
}

void MaxAdManager::InitializeInterstitialAds() {
    network_.AddLoadedHandler(AdFormat::Interstitial, [this](const std::string&, const AdInfo&) { OnInterstitialLoadedEvent(); });
    network_.AddLoadFailedHandler(AdFormat::Interstitial,
                                  [this](const std::string&, const services::AdError&) { OnInterstitialLoadFailedEvent(); });
    network_.AddDisplayFailedHandler(AdFormat::Interstitial, [this](const std::string&, const services::AdError&, const AdInfo&) {
        InterstitialFailedToDisplayEvent();
    });
    network_.AddHiddenHandler(AdFormat::Interstitial, [this](const std::string&, const AdInfo&) { OnInterstitialDismissedEvent(); });
}

void MaxAdManager::InitializeRewardedAds() {
    // The displayed and clicked notices need no reaction.
    network_.AddLoadedHandler(AdFormat::Rewarded, [this](const std::string&, const AdInfo&) { OnRewardedAdLoadedEvent(); });
    network_.AddLoadFailedHandler(AdFormat::Rewarded,
                                  [this](const std::string&, const services::AdError&) { OnRewardedAdLoadFailedEvent(); });
    network_.AddDisplayFailedHandler(
        AdFormat::Rewarded, [this](const std::string&, const services::AdError&, const AdInfo&) { OnRewardedAdFailedToDisplayEvent(); });
    network_.AddHiddenHandler(AdFormat::Rewarded, [this](const std::string&, const AdInfo&) { OnRewardedAdDismissedEvent(); });
    // The notice's unit id and ad info are dropped; the placement comes from what
    // ShowAdsToContinue recorded.
    network_.AddRewardHandler(
        [this](const std::string&, const services::AdReward& reward, const AdInfo&) { OnRewardedAdReceivedRewardEvent(reward); });
}

void MaxAdManager::InitializeBannerAds() {
    network_.CreateBanner(settings_.bannerUnitId, services::BannerPosition::BottomCenter);
    network_.SetBannerBackgroundColor(settings_.bannerUnitId, engine::Color{0.5f, 0.5f, 0.5f, 1.0f});
    network_.AddLoadedHandler(AdFormat::Banner, [this](const std::string&, const AdInfo&) { OnBannerAdLoadedEvent(); });
    network_.AddLoadFailedHandler(AdFormat::Banner, [this](const std::string&, const services::AdError&) { OnBannerAdLoadFailedEvent(); });
}

bool MaxAdManager::IsInterstitialAdAvailable() { return network_.IsInterstitialReady(settings_.interstitialUnitId); }

bool MaxAdManager::IsRewardedVideoAvailable() { return network_.IsRewardedReady(settings_.rewardedUnitId); }

void MaxAdManager::LoadInterstitialAd() {
    // The check also covers a delayed retry: if an ad has loaded in the meantime, the retry
    // requests nothing.
    if (!IsInterstitialAdAvailable()) network_.LoadInterstitial(settings_.interstitialUnitId);
}

void MaxAdManager::LoadRewardedVideoAd() {
    if (!IsRewardedVideoAvailable()) network_.LoadRewarded(settings_.rewardedUnitId);
}

void MaxAdManager::DisplayBannerAd() { network_.ShowBanner(settings_.bannerUnitId); }

void MaxAdManager::HideBannerAd() { network_.HideBanner(settings_.bannerUnitId); }

engine::Rect MaxAdManager::GetBannerLayout() { return network_.BannerLayout(settings_.bannerUnitId); }

// A show the network refuses on the spot answers false, but its display-failed notice still follows
// and dispatches the hidden event that ends what the shown event began.
bool MaxAdManager::ShowInterstitialAds() {
    if (!IsInterstitialAdAvailable()) {
        engine::Log::Info("Interstitial ad is not loaded.");
        LoadInterstitialAd();
        return false;
    }
    const bool shown = network_.ShowInterstitial(settings_.interstitialUnitId);
    adsShownEvent_.Dispatch();
    return shown;
}

bool MaxAdManager::ShowAdsToContinue() {
    if (!IsRewardedVideoAvailable()) {
        engine::Log::Info("Rewarded video is not loaded.");
        return false;
    }
    // Recorded before the show, because the reward notice carries no placement of the game's and
    // its handler reads this field. It is not cleared afterwards, so it keeps naming the last
    // video asked for.
    currentRewardedPlacement_ = VIEW_ADS_TO_CONTINUE;
    const bool shown = network_.ShowRewarded(settings_.rewardedUnitId);
    // Dispatched even when the show answers false; OnRewardedAdFailedToDisplayEvent dispatches the
    // hidden event that balances it.
    adsShownEvent_.Dispatch();
    return shown;
}

// A success leaves the counter at 1, so the first failure after it waits 4 s rather than 2 s.
void MaxAdManager::OnInterstitialLoadedEvent() { intersRetryAttempt_ = 1; }

void MaxAdManager::OnInterstitialLoadFailedEvent() { RetryWithBackOff(intersRetryAttempt_, &MaxAdManager::LoadInterstitialAd); }

// Ends what the shown event began but leaves out the completed event, which only a dismissed
// interstitial dispatches.
void MaxAdManager::InterstitialFailedToDisplayEvent() {
    LoadInterstitialAd();
    adsHiddenEvent_.Dispatch();
}

void MaxAdManager::OnInterstitialDismissedEvent() {
    LoadInterstitialAd();
    adsHiddenEvent_.Dispatch();
    intersCompletedEvent_.Dispatch();
}

void MaxAdManager::OnRewardedAdLoadedEvent() { rewardedRetryAttempt_ = 1; }

void MaxAdManager::OnRewardedAdLoadFailedEvent() { RetryWithBackOff(rewardedRetryAttempt_, &MaxAdManager::LoadRewardedVideoAd); }

void MaxAdManager::OnRewardedAdFailedToDisplayEvent() {
    // The next video is requested before the game hears of the failure. The hidden event then goes
    // out ahead of RewardedAdShowFailed, whose handlers run inside the last call.
    LoadRewardedVideoAd();
    adsHiddenEvent_.Dispatch();
    OnRewardedAdShowFailed(EventArgs::Empty);
}

void MaxAdManager::OnRewardedAdDismissedEvent() {
    LoadRewardedVideoAd();
    adsHiddenEvent_.Dispatch();
    OnRewardedAdDismissed(EventArgs::Empty);
}

void MaxAdManager::OnRewardedAdReceivedRewardEvent(const services::AdReward& reward) {
    const AdPlacement placement(currentRewardedPlacement_.value_or(""), reward.label, reward.amount);
    // An empty optional compares unequal to the constant, so a reward with no recorded placement
    // raises RewardedForCount alone, with an empty placement name. For a continue video both
    // events are raised, RewardedAdsContinue first.
    if (currentRewardedPlacement_ == VIEW_ADS_TO_CONTINUE) OnRewardedAdsContinue(placement);
    OnRewardedForCount(placement);
}

void MaxAdManager::OnBannerAdLoadedEvent() {
    hasLoadedBanner_ = true;
    bannerLoadedEvent_.Dispatch();
}

// The latest notice decides: a failure after an earlier success makes IsBannerAvailable answer
// false until the next loaded notice. Unlike the other formats, no retry is scheduled here.
void MaxAdManager::OnBannerAdLoadFailedEvent() { hasLoadedBanner_ = false; }

// The counter is taken by reference, so interstitial and rewarded loads back off independently of
// each other.
void MaxAdManager::RetryWithBackOff(int32_t& retryAttempt, void (MaxAdManager::*load)()) {
    ++retryAttempt;
    // Only the exponent is capped, the counter keeps growing. From a counter of 0, the first
    // failure makes it 1 and waits 2000 ms, the fifth waits 32000 ms, and the sixth and later ones
    // wait 64000 ms.
    const int64_t delayMs = (int64_t{1} << std::min(kMaxBackOffExponent, retryAttempt)) * 1000;
    // The callback holds a plain pointer to the manager and nothing cancels it, so the manager
    // must outlive a pending retry.
    Invoke([this, load] { (this->*load)(); }, delayMs);
}

void MaxAdManager::Invoke(std::function<void()> action, int64_t delayMs) { retryTimer_.After(delayMs, std::move(action)); }

}  // namespace Torvane::Ads
