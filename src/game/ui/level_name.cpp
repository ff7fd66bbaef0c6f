/*
 * Builds a level's catalogue key from its 0-based id, so id 2 looks for the prefix followed by 3,
 * and puts the name on a label.
 */
#include "game/ui/level_name.h"

#include "engine/codecs.h"
#include "engine/game_object.h"
#include "engine/text/localization.h"
#include "game/core/game_constants.h"
#include "game/core/game_manager.h"

namespace Torvane::Dralen {

std::string LevelNameKey(int levelId) {
    std::string key = Strings::LEVEL_NAME_PREFIX + std::to_string(levelId + 1);
    return engine::Localization::Has(key) ? key : std::string();
}

void ShowLevelName(engine::Text& label, int levelId) {
    // Cleared first, so the previous level's name does not linger when the key is empty.
    label.text.clear();
    label.SetKey(LevelNameKey(levelId));
}

void LevelNameLabel::OnEnable() {
    auto* label = gameObject().GetComponent<engine::Text>();
    if (label && GameManager::instance) ShowLevelName(*label, GameManager::instance->levelData.Current);
}

void LevelNameLabel::Reflect(engine::TypeBuilder<LevelNameLabel>&) {}

}  // namespace Torvane::Dralen
