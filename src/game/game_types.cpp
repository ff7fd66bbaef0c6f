#include "game/game_types.h"

#include "engine/registry.h"
#include "game/analytics/review_client.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_manager.h"
#include "game/progress/level_manager.h"

namespace Torvane::Dralen {

void RegisterGameTypes() {
    engine::RegisterType<GameConfigManager>("GameConfigManager");
    engine::RegisterType<GameManager>("GameManager");
    engine::RegisterType<LevelManager>("LevelManager");
    engine::RegisterType<ReviewClient>("ReviewClient");
}

}  // namespace Torvane::Dralen
