#include "app/game_boot.h"

#include "app/game_app.h"
#include "game/game_types.h"

namespace app {

void RegisterGameLayers() { Torvane::Dralen::RegisterGameTypes(); }

void AddGameFrameSystems(engine::World&) {}

void DispatchGameInput(const std::vector<engine::InputEvent>&, GameApp&) {}

}  // namespace app
