/*
 * Holds the configured services and the one manager in function-local statics, so each is built on
 * first use, whatever the order of static initialisation across files. The manager is built from
 * the stored services, which is why configuring has to come first.
 */
#include "game/ads/ad_manager_factory.h"

#include <optional>
#include <stdexcept>

#include "game/ads/max_ad_manager.h"

namespace Torvane::Ads {
namespace {

std::optional<AdServices>& Configured() {
    static std::optional<AdServices> services;
    return services;
}

AAdManager*& adManager() {
    static AAdManager* manager = nullptr;  // never released: listeners may hold on to it until exit
    return manager;
}

}  // namespace

void AdManagerFactory::Configure(AdServices services) {
    if (adManager()) throw std::logic_error("AdManagerFactory::Configure: the ad manager already exists");
    // AdServices has reference members and so cannot be assigned; emplace rebuilds it in place. A
    // second call before the manager exists replaces the first.
    Configured().emplace(std::move(services));
}

AAdManager* AdManagerFactory::GetAdManager() {
    if (!adManager()) {
        auto& services = Configured();
        if (!services) throw std::logic_error("AdManagerFactory::GetAdManager: call AdManagerFactory::Configure first");
        adManager() = new MaxAdManager(services->network, services->settings, services->retryTimer);
    }
    return adManager();
}

}  // namespace Torvane::Ads
