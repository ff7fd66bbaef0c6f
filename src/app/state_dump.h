#pragma once
// The state dump: one JSON object describing a run, for tests and bug reports.

#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace app {

// time, state, status, levelId, currentStage, openPopups, prefs, analytics, attribution, log.
nlohmann::ordered_json BuildStateDump(const engine::World& world);

}  // namespace app
