/*
 * Builds one JSON object per event and hands it to the sink over attribution.jsonl.
 */
#include "services/local_attribution.h"

namespace services {

LocalAttribution::LocalAttribution(const std::filesystem::path& dataDir) : sink_(dataDir / "attribution.jsonl") {}

void LocalAttribution::SendEvent(std::string_view name, const AttributionParams& params) {
    nlohmann::ordered_json record;
    record["event"] = name;
    // Starting from an empty object writes params as {} rather than null when no parameters are
    // given.
    auto& fields = record["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) fields[key] = value;
    sink_.Append(std::move(record));
}

}  // namespace services
