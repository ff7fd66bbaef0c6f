#pragma once
// The state dump: one JSON object describing a run, for tests and bug reports.

#include <nlohmann/json_fwd.hpp>

#include "engine/world.h"

namespace app {

class AppServices;

// time, frame, state, status, levelId, currentStage, openPopups, prefs, analytics, attribution, log.
// Without services the two report lists are empty.
nlohmann::ordered_json BuildStateDump(const engine::World& world, const AppServices* services);

}  // namespace app
