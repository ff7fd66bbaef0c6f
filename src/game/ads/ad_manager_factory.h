#pragma once
// AdManagerFactory: makes the process's one ad manager over the services the app configures.

#include "services/ad_network.h"
#include "services/ad_settings.h"
#include "services/timer.h"

namespace Torvane::Ads {

class AAdManager;

// What the ad manager runs on. The network and the timer must live as long as the process.
struct AdServices {
    services::AdNetwork& network;
    services::AdSettings settings;  // the account key and unit ids; never logged
    services::Timer& retryTimer;    // waits on the wall clock, calls back through the frame loop's queue
};

class AdManagerFactory {
public:
    AdManagerFactory() = delete;

    // Once, before the first GetAdManager; throws std::logic_error after the manager exists.
    static void Configure(AdServices services);
    // The process's ad manager, made on the first call and never replaced; throws std::logic_error
    // when Configure has not been called.
    static AAdManager* GetAdManager();
};

}  // namespace Torvane::Ads
