/*
 * Sets itself as the shared instance, loads the configuration, then lays any modeOverride over the
 * loaded mode.
 */
#include "game/core/game_config_manager.h"

namespace Torvane::Dralen {

GameConfigManager* GameConfigManager::instance = nullptr;

void GameConfigManager::Awake() {
    instance = this;
    gameconfig = GameConfig::Load();
    if (modeOverride) gameconfig.runningMode = *modeOverride;
}

void GameConfigManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace Torvane::Dralen
