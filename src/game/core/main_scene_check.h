#pragma once
// The objects the game reaches through a singleton's instance, which the main scene must provide.

#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace Torvane::Dralen {

// One message per singleton (GameManager, GamePlayController, LevelManager, GameConfigManager, Menu,
// SoundController) that the scene holds not exactly once: the game dereferences each without a check.
std::vector<std::string> CheckMainScene(const engine::Template& scene);

}  // namespace Torvane::Dralen
