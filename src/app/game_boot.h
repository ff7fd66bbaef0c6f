#pragma once
// Wiring of the layers above the engine into a run: their types, their frame systems, input routing.

#include <vector>

#include "engine/input_event.h"
#include "engine/world.h"

namespace app {

class GameApp;

inline constexpr const char* kMainScene = "Scenes/Main";

// Registers the component types and resource loaders of the tween, skeleton, services and game layers.
void RegisterGameLayers();
// Adds the per-frame systems in frame order: service deliveries (early), tweens, skeletons (late).
void AddGameFrameSystems(engine::World& world);
// Routes this frame's input to the UI and the game's keys.
void DispatchGameInput(const std::vector<engine::InputEvent>& events, GameApp& app);

}  // namespace app
