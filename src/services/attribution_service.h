#pragma once
// The attribution service as the game sees it: named in-app events with string parameters.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace services {

// Parameter names to values, kept in the order they were added.
using AttributionParams = nlohmann::ordered_map<std::string, std::string>;

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void SendEvent(std::string_view name, const AttributionParams& params) = 0;
};

}  // namespace services
