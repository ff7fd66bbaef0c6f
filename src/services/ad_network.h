#pragma once
// The ad mediation service as the game sees it: account key and start-up, interstitial and rewarded
// units (load, ready, show), the banner (create, colour, show, hide, layout) and the notices about
// them. Every notice is delivered on the main thread, never from inside the call that caused it.

#include "engine/math.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace services {

enum class AdFormat { Interstitial, Rewarded, Banner };
const char* AdFormatName(AdFormat format);

enum class BannerPosition { TopCenter, BottomCenter };

// What the service reports once it has started.
struct AdNetworkConfiguration {
    std::string networkName;
    int64_t initialisedAtMs = 0;  // on the service's clock
};

// The service's description of one ad.
struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
};

enum class AdErrorCode {
    NoFill,          // no ad was available for the request
    NotInitialised,  // requested before the service had started
    NotReady,        // shown while no ad was loaded
    AlreadyShowing,  // shown while another full-screen ad was up
    DisplayFailed,   // the ad could not be presented
};
const char* AdErrorCodeName(AdErrorCode code);

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

// What a rewarded ad grants when watched to its end.
struct AdReward {
    std::string label;
    int32_t amount = 0;
};

class AdNetwork {
public:
    using InitialisedHandler = std::function<void(const AdNetworkConfiguration&)>;
    using AdHandler = std::function<void(const std::string& adUnitId, const AdInfo&)>;
    using LoadFailedHandler = std::function<void(const std::string& adUnitId, const AdError&)>;
    using DisplayFailedHandler = std::function<void(const std::string& adUnitId, const AdError&, const AdInfo&)>;
    using RewardHandler = std::function<void(const std::string& adUnitId, const AdReward&, const AdInfo&)>;

    virtual ~AdNetwork() = default;

    // Start-up: the key must be given before Initialise; the initialised notice follows.
    virtual void SetAccountKey(std::string key) = 0;
    virtual void Initialise() = 0;
    virtual bool IsInitialised() const = 0;

    // Full-screen units. A load ends with a loaded or a load-failed notice; a show with a displayed
    // notice, then (for a rewarded ad watched to its end) a reward notice, then a hidden notice; or
    // with a display-failed notice. A show answers true when the ad went on screen, false when the
    // service refused it there and then (its display-failed notice still follows).
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual bool ShowInterstitial(const std::string& adUnitId) = 0;
    virtual void LoadRewarded(const std::string& adUnitId) = 0;
    virtual bool IsRewardedReady(const std::string& adUnitId) const = 0;
    virtual bool ShowRewarded(const std::string& adUnitId) = 0;

    // The banner loads (and refreshes) by itself once created and the service has started.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    // The banner's frame in screen pixels (x, y of its lower-left corner, y up from the screen's
    // bottom edge); a width of 0 means there is no frame yet.
    virtual engine::Rect BannerLayout(const std::string& adUnitId) const = 0;

    // Notice handlers, called in the order they were added; they cannot be removed.
    void AddInitialisedHandler(InitialisedHandler handler);
    void AddLoadedHandler(AdFormat format, AdHandler handler);
    void AddLoadFailedHandler(AdFormat format, LoadFailedHandler handler);
    void AddDisplayFailedHandler(AdFormat format, DisplayFailedHandler handler);
    void AddDisplayedHandler(AdFormat format, AdHandler handler);
    void AddClickedHandler(AdFormat format, AdHandler handler);
    void AddHiddenHandler(AdFormat format, AdHandler handler);
    void AddRewardHandler(RewardHandler handler);

protected:
    // For implementations: call the handlers of one notice (on the main thread).
    void RaiseInitialised(const AdNetworkConfiguration& configuration) const;
    void RaiseLoaded(const AdInfo& info) const;
    void RaiseLoadFailed(AdFormat format, const std::string& adUnitId, const AdError& error) const;
    void RaiseDisplayFailed(const AdInfo& info, const AdError& error) const;
    void RaiseDisplayed(const AdInfo& info) const;
    void RaiseClicked(const AdInfo& info) const;
    void RaiseHidden(const AdInfo& info) const;
    void RaiseReward(const AdInfo& info, const AdReward& reward) const;

private:
    template <class Handler>
    using PerFormat = std::array<std::vector<Handler>, 3>;

    std::vector<InitialisedHandler> initialised_;
    PerFormat<AdHandler> loaded_, displayed_, clicked_, hidden_;
    PerFormat<LoadFailedHandler> loadFailed_;
    PerFormat<DisplayFailedHandler> displayFailed_;
    std::vector<RewardHandler> reward_;
};

}  // namespace services
