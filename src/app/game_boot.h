#pragma once
// Wiring of the layers above the engine into a run: their types and their frame systems.

#include "engine/world.h"

namespace app {

inline constexpr const char* kMainScene = "Scenes/Main";

// Registers the component types and resource loaders of the tween, skeleton, game and app layers.
void RegisterGameLayers();
// Adds the late per-frame systems in frame order: tweens, then skeletons.
void AddGameFrameSystems(engine::World& world);

}  // namespace app
