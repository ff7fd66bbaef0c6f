#pragma once
// MaxAdManager: the ad manager over the ad mediation service. Keeps one interstitial and one rewarded
// video loaded, retrying failed loads with a capped back-off, and turns the service's notices into bus
// events and the manager's own events.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/ads/ad_manager.h"
#include "game/core/game_events.h"
#include "services/ad_network.h"
#include "services/ad_settings.h"
#include "services/timer.h"

namespace Torvane::Ads {

class MaxAdManager final : public AAdManager {
public:
    // The network and the timer must outlive the manager: the network's handlers cannot be removed.
    MaxAdManager(services::AdNetwork& network, services::AdSettings settings, services::Timer& retryTimer);

    // Registers the notice handlers, starts the service and creates the banner; no ad is requested
    // before the service reports that it has started. Later calls do nothing.
    void Init(bool isProductionMode) override;
    bool IsInterstitialAdAvailable() override;
    bool IsRewardedVideoAvailable() override;
    bool IsBannerAvailable() override { return hasLoadedBanner_; }
    void LoadInterstitialAd() override;
    void LoadRewardedVideoAd() override;
    // The service loads and refreshes the banner by itself once created.
    void LoadBannerAd() override {}
    void DisplayBannerAd() override;
    void HideBannerAd() override;
    engine::Rect GetBannerLayout() override;
    // Without a loaded interstitial: logs, requests one and answers false.
    bool ShowInterstitialAds() override;
    // Without a loaded video: logs and answers false, requesting nothing.
    bool ShowAdsToContinue() override;

private:
    void PreloadAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();

    void OnInterstitialLoadedEvent();
    void OnInterstitialLoadFailedEvent();
    void InterstitialFailedToDisplayEvent();
    void OnInterstitialDismissedEvent();
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdLoadFailedEvent();
    void OnRewardedAdFailedToDisplayEvent();
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdReceivedRewardEvent(const services::AdReward& reward);
    void OnBannerAdLoadedEvent();
    void OnBannerAdLoadFailedEvent();

    // Counts one more failure on `retryAttempt` and calls `load` after 2^min(6, count) seconds.
    void RetryWithBackOff(int32_t& retryAttempt, void (MaxAdManager::*load)());
    // Runs `action` once, `delayMs` of wall-clock time from now, on the main thread.
    void Invoke(std::function<void()> action, int64_t delayMs);

    services::AdNetwork& network_;
    const services::AdSettings settings_;
    services::Timer& retryTimer_;
    bool initialised_ = false;

    int32_t intersRetryAttempt_ = 0;
    int32_t rewardedRetryAttempt_ = 0;
    std::optional<std::string> currentRewardedPlacement_;  // of the last rewarded video shown
    bool hasLoadedBanner_ = false;
    Dralen::FullscreenAdsShownEvent& adsShownEvent_;
    Dralen::FullscreenAdsHiddenEvent& adsHiddenEvent_;
    Dralen::BannerLoadedEvent& bannerLoadedEvent_;
    Dralen::SetTimeIntersShowCompleted& intersCompletedEvent_;
};

}  // namespace Torvane::Ads
