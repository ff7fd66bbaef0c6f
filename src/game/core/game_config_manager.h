#pragma once
// Holds the loaded configuration for everyone else, from the first scene on.

#include <optional>

#include "engine/component.h"
#include "engine/registry_fwd.h"
#include "game/core/game_config.h"

namespace Torvane::Dralen {

class GameConfigManager final : public engine::Component {
public:
    static GameConfigManager* instance;
    // A running mode chosen on the command line over the configuration's (builder mode).
    static inline std::optional<RunningMode> modeOverride;
    GameConfig gameconfig;

    static GameConfigManager* Instance() { return instance; }
    const GameConfig& GetGameConfig() const { return gameconfig; }
    // Reloads the asset (nothing in the game calls it; kept for tools).
    void Load() { gameconfig = GameConfig::Load(); }

    static void Reflect(engine::TypeBuilder<GameConfigManager>&) {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Torvane::Dralen
