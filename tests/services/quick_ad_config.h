#pragma once
// A simulated network that fills every load and shows every ad, 100 ms after each request.

#include "services/simulated_ad_network.h"

inline services::SimulatedAdConfig QuickAdConfig() {
    services::SimulatedAdConfig config;
    config.fillRate = 1;
    config.loadLatencyMs = 100;
    config.displayFailureRate = 0;
    config.adLengthMs = 1000;
    config.bannerRefreshMs = 0;
    config.initialisationDelayMs = 50;
    config.reward = {"continue", 3};
    return config;
}
