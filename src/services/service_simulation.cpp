/*
 * Builds a ServiceSimulation by starting from the defaults and overwriting those the JSON document
 * gives, section by section.
 */
#include "services/service_simulation.h"

#include <nlohmann/json.hpp>

#include "services/config_reader.h"

namespace services {

ServiceSimulation LoadServiceSimulation(const std::filesystem::path& file) {
    return ReadServiceSimulation(ReadJsonFile(file), file.string());
}

ServiceSimulation ReadServiceSimulation(const nlohmann::json& document, const std::string& where) {
    ServiceSimulation simulation;
    ConfigReader root(document, where);
    // ReadSimulatedAdConfig rejects unknown fields of this section itself, so no such call follows
    // here as it does for the other two.
    if (auto ads = root.Object("ads")) simulation.ads = ReadSimulatedAdConfig(*ads);
    if (auto analytics = root.Object("analytics")) {
        if (auto name = analytics->String("dependencyStatus")) {
            auto status = DependencyStatusFromName(*name);
            // Fail must not return: the next line reads status without another check.
            if (!status) analytics->Fail("dependencyStatus", "not a known status (Available, UnavailableMissing, ...)");
            simulation.analyticsCheck = *status;
        }
        analytics->RejectUnknownFields();
    }
    if (auto review = root.Object("review")) {
        if (auto name = review->String("outcome")) {
            auto outcome = ReviewErrorCodeFromName(*name);
            if (!outcome) review->Fail("outcome", "must be NoError, RequestFailed, LaunchFailed or StoreNotPresent");
            simulation.reviewOutcome = *outcome;
        }
        review->RejectUnknownFields();
    }
    // Stays after the reads of all three sections; a new section has to be read above it.
    root.RejectUnknownFields();
    return simulation;
}

}  // namespace services
