#pragma once
// How the local stand-ins behave, from one JSON file:
//   { "ads": { ...SimulatedAdConfig fields... },
//     "analytics": { "dependencyStatus": "Available" },
//     "review": { "outcome": "StoreNotPresent" } }
// Every section and field is optional; defaults are those of the stand-ins.

#include "services/analytics_service.h"
#include "services/review_service.h"
#include "services/simulated_ad_network.h"

#include <filesystem>

namespace services {

struct ServiceSimulation {
    SimulatedAdConfig ads;
    DependencyStatus analyticsCheck = DependencyStatus::Available;
    ReviewErrorCode reviewOutcome = ReviewErrorCode::StoreNotPresent;
};

// Throws ConfigError naming the file, section and field.
ServiceSimulation LoadServiceSimulation(const std::filesystem::path& file);
ServiceSimulation ReadServiceSimulation(const nlohmann::json& document, const std::string& where);

}  // namespace services
