/*
 * Puts four scene components into the engine's type registry, each under a string equal to its
 * class name. Level files that carry one of them depend on that registration to load.
 */
#include "game/actions/action_types.h"

#include "engine/registry.h"
#include "game/actions/action_controller.h"
#include "game/actions/action_loop_controller.h"
#include "game/actions/background_controller.h"
#include "game/actions/kelo_character_controller.h"

namespace Torvane::Dralen {

void RegisterActionTypes() {
    engine::RegisterType<ActionController>("ActionController");
    engine::RegisterType<ActionLoopController>("ActionLoopController");
    engine::RegisterType<KeloCharacterController>("KeloCharacterController");
    engine::RegisterType<BackgroundController>("BackgroundController");
}

}  // namespace Torvane::Dralen
