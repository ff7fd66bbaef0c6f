#include "app/state_dump.h"

#include "engine/log.h"
#include "engine/player_prefs.h"
#include "game/core/game_manager.h"

namespace app {

nlohmann::ordered_json BuildStateDump(const engine::World& world) {
    using Torvane::Dralen::GameManager;
    nlohmann::ordered_json dump;
    dump["time"] = world.time().time;
    dump["frame"] = world.time().frameCount;
    const GameManager* gm = GameManager::instance;
    dump["state"] = gm ? Torvane::Dralen::GameStateName(gm->currentState) : nullptr;
    dump["prefs"] = engine::PlayerPrefs::ToJson();
    nlohmann::ordered_json log = nlohmann::ordered_json::array();
    for (const auto& line : engine::Log::Lines(engine::LogLevel::Error)) log.push_back(line);
    dump["log"] = log;
    return dump;
}

}  // namespace app
