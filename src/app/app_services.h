#pragma once
// The outside services of one run: the simulated ad network, analytics, attribution and store
// review, each over the run's clock and main-thread queue, and handed to the game's facades.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/random.h"
#include "services/clock.h"
#include "services/local_analytics.h"
#include "services/local_attribution.h"
#include "services/local_review_service.h"
#include "services/main_thread_queue.h"
#include "services/manual_clock.h"
#include "services/service_simulation.h"
#include "services/simulated_ad_network.h"
#include "services/timer.h"

namespace app {

class AppServices {
public:
    // Reads the simulation file; on a bad file logs the error and keeps the stand-ins' defaults.
    // `virtualClock`: wall-clock waits follow game frames (headless) instead of the machine's time,
    // and the analytics check answers on the main thread; where there are no worker threads both
    // follow the frames' real time in any case.
    AppServices(const std::filesystem::path& simulationFile, const std::filesystem::path& dataDir, bool virtualClock,
                engine::Vec2 screenPixels, uint64_t seed);
    ~AppServices();

    // Points the game's ad factory, analytics facade and review client at these services. Once a
    // process: the ad manager, once made, is never replaced.
    void ConfigureGame(const std::filesystem::path& adSettingsFile, const std::string& deviceId);
    // Early in each frame: moves a frame clock to the run's real time, answers the analytics checks
    // kept for the main thread, then runs queued notices.
    void BeginFrame(double realTimeSeconds);
    // Answers the analytics start-up check now (or waits for its worker), so that a headless run repeats.
    void WaitForAnalyticsCheck() { analytics_.WaitForChecks(); }

    services::SimulatedAdNetwork& adNetwork() { return *adNetwork_; }
    const services::LocalAnalytics& analytics() const { return analytics_; }
    const services::LocalAttribution& attribution() const { return attribution_; }

private:
    services::ServiceSimulation simulation_;
    std::unique_ptr<services::Clock> clock_;
    services::ManualClock* manualClock_ = nullptr;  // clock_ when it follows the frames
    services::MainThreadQueue queue_;
    engine::Random adRandom_;
    bool checksOnMainThread_;  // the analytics check answers in BeginFrame, not on a worker
    services::LocalAnalytics analytics_;
    services::LocalAttribution attribution_;
    services::LocalReviewService review_;
    std::unique_ptr<services::SimulatedAdNetwork> adNetwork_;
    std::unique_ptr<services::Timer> retryTimer_;
};

}  // namespace app
