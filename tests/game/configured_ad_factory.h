#pragma once
// The process's ad manager for tests: AdManagerFactory configured once, on first use, over a
// simulated network on a manual clock, so that a GameManager can start. Tests that need ads to load
// drive `clock` and drain `queue`; a fixture that counts on no ad being ready calls ClearLeftovers first.

#include "engine/random.h"
#include "game/ads/ad_manager_factory.h"
#include "services/manual_clock.h"
#include "services/simulated_ad_network.h"
#include "services/timer.h"

struct FactoryAdServices {
    services::ManualClock clock;
    services::MainThreadQueue queue;
    engine::Random random{5};
    services::SimulatedAdNetwork network{services::SimulatedAdConfig{}, random, clock, queue, {1080, 2280}};
    services::Timer retryTimer{clock, queue};
    services::AdSettings settings =
        services::LoadAdSettings(DRALEN_ASSETS "/0GameConfig/AdSettings.json", [](const char*) { return std::nullopt; });

    // What an earlier test left behind, closed and spent: no ad on screen and none ready. The loads
    // the ad manager asks for again end only when a test moves the clock.
    void ClearLeftovers() {
        if (network.ShownAd()) network.Close();
        if (network.IsInterstitialReady(settings.interstitialUnitId) && network.ShowInterstitial(settings.interstitialUnitId))
            network.Close();
        if (network.IsRewardedReady(settings.rewardedUnitId) && network.ShowRewarded(settings.rewardedUnitId)) network.Close();
        while (queue.Drain() > 0) {}
    }
};

inline FactoryAdServices& ConfiguredAdFactory() {
    // Never freed: the ad manager, which is never released either, keeps using it.
    static FactoryAdServices* const ads = [] {
        auto* made = new FactoryAdServices;
        Torvane::Ads::AdManagerFactory::Configure({made->network, made->settings, made->retryTimer});
        return made;
    }();
    return *ads;
}
