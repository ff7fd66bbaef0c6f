/*
 * Counts, for six component types, how often the scene template holds each one and turns a count
 * other than one into a message. The template is only read, and an empty result means that the
 * registered types among the six are each present exactly once.
 */
#include "game/core/main_scene_check.h"

#include <fmt/format.h>

#include <typeindex>

#include "engine/registry.h"
#include "engine/template.h"
#include "game/audio/sound_controller.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/progress/level_manager.h"
#include "game/ui/menu.h"

namespace Torvane::Dralen {

std::vector<std::string> CheckMainScene(const engine::Template& scene) {
    std::vector<std::string> problems;
    for (const std::type_index type :
         {std::type_index(typeid(GameManager)), std::type_index(typeid(GamePlayController)), std::type_index(typeid(LevelManager)),
          std::type_index(typeid(GameConfigManager)), std::type_index(typeid(Menu)), std::type_index(typeid(SoundController))}) {
        const engine::TypeInfo* info = engine::TypeRegistry::FindFor(type);
        if (!info) continue;  // not registered: no template can hold it either
        const size_t count = scene.CountComponents(*info);
        // None and too many take the same path: two Menu objects give "2 object(s) have a Menu;
        // ...".
        if (count != 1) problems.push_back(fmt::format("{} object(s) have a {}; the main scene needs exactly one", count, info->name));
    }
    return problems;
}

}  // namespace Torvane::Dralen
