#pragma once
// The game's tunable numbers, loaded from the configuration asset "0GameConfig/GameConfig".

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Torvane::Dralen {

enum class RunningMode : int { Production = 0, StageBuilding = 1 };

struct GameConfig {
    static constexpr const char* PATH = "0GameConfig/GameConfig";
    // The most levels a configuration may name: progress and the level list are sized by it.
    static constexpr int kMaxLevels = 1000;

    RunningMode runningMode = RunningMode::Production;
    int levelCount = 40;
    int androidRateLevel = 1;  // one-based level after whose win the rating popup opens
    int iOSRateLevel = 4;
    int timeStepShowInter = 30;   // seconds between two interstitials
    int timeStartShowInter = 30;  // seconds before the first interstitial

    // Loads the asset anew; a missing or broken asset gives the defaults and an error in the log.
    static GameConfig Load();
    // Reads a configuration document strictly; throws LoadError naming `file` and the JSON path.
    static GameConfig Parse(const nlohmann::json& document, const std::string& file);
};

}  // namespace Torvane::Dralen
