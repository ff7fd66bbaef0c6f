#pragma once
// AAdManager: what the game asks of advertising (interstitial, rewarded video, banner) and the
// events it hears back. Reach the one manager through AdManagerFactory::GetAdManager().

#include "engine/math.h"
#include "game/ads/ad_event.h"
#include "game/ads/ad_placement.h"

namespace Torvane::Ads {

class AAdManager {
public:
    // The placement of the rewarded video that continues a failed stage.
    static constexpr const char* VIEW_ADS_TO_CONTINUE = "ViewAdsToContinue";

    virtual ~AAdManager() = default;
    AAdManager(const AAdManager&) = delete;
    AAdManager& operator=(const AAdManager&) = delete;

    // Subscribe with {this, &Owner::OnSomething} when enabled, unsubscribe with an equal one when disabled.
    AdEvent<EventArgs> InterstitialAdReady;
    AdEvent<EventArgs> InterstitialAdNotAvailable;
    AdEvent<EventArgs> InterstitialAdOpening;
    AdEvent<EventArgs> InterstitialAdShowFailed;
    AdEvent<EventArgs> InterstitialAdShowSucceeded;
    AdEvent<EventArgs> InterstitialAdClosed;
    AdEvent<EventArgs> RewardedAdReady;
    AdEvent<EventArgs> RewardedAdShowFailed;  // a rewarded video failed to display
    AdEvent<EventArgs> RewardedAdOpened;
    AdEvent<EventArgs> RewardedAdDismissed;    // a rewarded video was closed
    AdEvent<AdPlacement> RewardedForCount;     // every granted reward
    AdEvent<AdPlacement> RewardedAdsContinue;  // a reward granted for VIEW_ADS_TO_CONTINUE

    // Starts the ad service and prepares every format.
    virtual void Init(bool isProductionMode) = 0;
    // An interstitial is loaded and can be shown now.
    virtual bool IsInterstitialAdAvailable() = 0;
    // A rewarded video is loaded and can be shown now.
    virtual bool IsRewardedVideoAvailable() = 0;
    // The banner has loaded.
    virtual bool IsBannerAvailable() = 0;
    // Requests an interstitial unless one is loaded.
    virtual void LoadInterstitialAd() = 0;
    // Requests a rewarded video unless one is loaded.
    virtual void LoadRewardedVideoAd() = 0;
    virtual void LoadBannerAd() = 0;
    virtual void DisplayBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    // The banner's frame on screen in pixels; a width of 0 or less: no frame yet.
    virtual engine::Rect GetBannerLayout() = 0;
    // True when an interstitial went on screen.
    virtual bool ShowInterstitialAds() = 0;
    // True when the rewarded video that continues a stage went on screen; the outcome arrives as
    // RewardedAdsContinue, RewardedAdShowFailed or RewardedAdDismissed.
    virtual bool ShowAdsToContinue() = 0;

protected:
    AAdManager() = default;

    // Each calls its event's handlers with (this, e), in subscription order.
    virtual void OnInterstitialAdReady(const EventArgs& e) { InterstitialAdReady.Raise(*this, e); }
    virtual void OnInterstitialAdNotAvailable(const EventArgs& e) { InterstitialAdNotAvailable.Raise(*this, e); }
    virtual void OnInterstitialAdOpening(const EventArgs& e) { InterstitialAdOpening.Raise(*this, e); }
    virtual void OnInterstitialAdShowFailed(const EventArgs& e) { InterstitialAdShowFailed.Raise(*this, e); }
    virtual void OnInterstitialAdShowSucceeded(const EventArgs& e) { InterstitialAdShowSucceeded.Raise(*this, e); }
    virtual void OnInterstitialAdClosed(const EventArgs& e) { InterstitialAdClosed.Raise(*this, e); }
    virtual void OnRewardedAdReady(const EventArgs& e) { RewardedAdReady.Raise(*this, e); }
    virtual void OnRewardedAdShowFailed(const EventArgs& e) { RewardedAdShowFailed.Raise(*this, e); }
    virtual void OnRewardedAdOpened(const EventArgs& e) { RewardedAdOpened.Raise(*this, e); }
    virtual void OnRewardedAdDismissed(const EventArgs& e) { RewardedAdDismissed.Raise(*this, e); }
    virtual void OnRewardedForCount(const AdPlacement& e) { RewardedForCount.Raise(*this, e); }
    virtual void OnRewardedAdsContinue(const AdPlacement& e) { RewardedAdsContinue.Raise(*this, e); }
};

}  // namespace Torvane::Ads
