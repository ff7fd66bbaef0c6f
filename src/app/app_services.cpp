#include "app/app_services.h"

#include <cmath>

#include "engine/log.h"
#include "game/ads/ad_manager_factory.h"
#include "game/analytics/game_analytics.h"
#include "game/analytics/review_client.h"
#include "platform/host.h"
#include "services/ad_settings.h"
#include "services/config_reader.h"

namespace app {
namespace {

services::ServiceSimulation ReadSimulation(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return {};
    try {
        return services::LoadServiceSimulation(file);
    } catch (const services::ConfigError& e) {
        engine::Log::ErrorF("Service simulation ignored, defaults used: {}", e.what());
        return {};
    }
}

// The machine's clock, or one that the frames move where the run is virtual or has no threads.
std::unique_ptr<services::Clock> ServiceClock(bool virtualClock) {
    auto machine = virtualClock ? nullptr : host::MachineClock();
    if (machine) return machine;
    return std::make_unique<services::ManualClock>();
}

}  // namespace

AppServices::AppServices(const std::filesystem::path& simulationFile, const std::filesystem::path& dataDir, bool virtualClock,
                         engine::Vec2 screenPixels, uint64_t seed)
    : simulation_(ReadSimulation(simulationFile)),
      clock_(ServiceClock(virtualClock)),
      manualClock_(dynamic_cast<services::ManualClock*>(clock_.get())),
      adRandom_(seed),
      // A virtual-clock run waits for the answer anyway, so it takes it on the main thread: no
      // thread to start and then wait for.
      checksOnMainThread_(virtualClock || !host::HasWorkerThreads()),
      analytics_(dataDir, simulation_.analyticsCheck,
                 checksOnMainThread_ ? services::LocalAnalytics::CheckThread::MainThread : services::LocalAnalytics::CheckThread::Worker),
      attribution_(dataDir),
      review_(queue_, simulation_.reviewOutcome),
      adNetwork_(std::make_unique<services::SimulatedAdNetwork>(simulation_.ads, adRandom_, *clock_, queue_, screenPixels)),
      retryTimer_(std::make_unique<services::Timer>(*clock_, queue_)) {}

AppServices::~AppServices() {
    // Pending waits go before the clock they wait on.
    retryTimer_.reset();
    adNetwork_.reset();
}

void AppServices::ConfigureGame(const std::filesystem::path& adSettingsFile, const std::string& deviceId) {
    services::AdSettings settings;
    try {
        settings = services::LoadAdSettings(adSettingsFile);
    } catch (const services::ConfigError& e) {
        // Without a valid account the network never initialises, so no ad is ever requested.
        engine::Log::ErrorF("Ad settings unusable, ads stay off: {}", e.what());
    }
    Torvane::Ads::AdManagerFactory::Configure({*adNetwork_, std::move(settings), *retryTimer_});
    Torvane::Analytics::GameAnalytics::Configure({analytics_, attribution_, deviceId});
    Torvane::Dralen::ReviewClient::Configure(review_);
}

void AppServices::BeginFrame(double realTimeSeconds) {
    if (manualClock_) manualClock_->AdvanceTo(static_cast<int64_t>(std::llround(realTimeSeconds * 1000.0)));
    if (checksOnMainThread_) analytics_.WaitForChecks();
    queue_.Drain();
}

}  // namespace app
