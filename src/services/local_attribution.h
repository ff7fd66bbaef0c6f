#pragma once
// The attribution stand-in: events go as JSON lines to attribution.jsonl in the data folder.

#include "services/attribution_service.h"
#include "services/json_lines_file.h"

#include <filesystem>
#include <vector>

namespace services {

class LocalAttribution final : public AttributionService {
public:
    explicit LocalAttribution(const std::filesystem::path& dataDir);

    // Writes {"event": name, "params": {...}} with the parameters in their given order.
    void SendEvent(std::string_view name, const AttributionParams& params) override;
    // This run's events.
    std::vector<nlohmann::ordered_json> Events() const { return sink_.Records(); }

private:
    JsonLinesFile sink_;
};

}  // namespace services
