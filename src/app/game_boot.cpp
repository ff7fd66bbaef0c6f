/*
 * Registers the component types and loaders above the engine and hooks tween and skeleton updates
 * into a world; GameApp::Boot runs both before it instantiates the main scene.
 */
#include "app/game_boot.h"

#include "app/ad_card.h"
#include "app/log_console.h"
#include "app/stage_builder.h"
#include "engine/registry.h"
#include "game/game_types.h"
#include "skeleton/skeleton_component.h"
#include "skeleton/skeleton_loader.h"
#include "skeleton/skeleton_types.h"
#include "tween/manager.h"

namespace app {

void RegisterGameLayers() {
    skeleton::RegisterSkeletonTypes();
    skeleton::RegisterSkeletonLoader();
    Torvane::Dralen::RegisterGameTypes();
    // GameApp adds these three with AddComponent once the scene is instantiated.
    engine::RegisterType<AdCard>("AdCard");
    engine::RegisterType<LogConsole>("LogConsole");
    engine::RegisterType<StageBuilder>("StageBuilder");
}

void AddGameFrameSystems(engine::World& world) {
    tween::AddToWorld(world);
    world.AddLateSystem([](const engine::Time& time) { skeleton::UpdateAll(time.deltaTime); });
}

}  // namespace app
