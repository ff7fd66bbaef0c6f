#pragma once
// Turns the saved level record into the level list, tracks the current level and unlocks after a win.

#include <vector>

#include "engine/component.h"
#include "engine/registry_fwd.h"
#include "game/progress/level.h"

namespace Torvane::Dralen {

class LevelManager final : public engine::Component {
public:
    static LevelManager* instance;

    bool unlockAllLevelForTest = false;  // test switch: everything unlocked, all but the last won
    std::vector<Level> levels;
    Level* currentLevel = nullptr;

    // Finds the scene's level manager when none is registered yet.
    static LevelManager* Instance();
    std::vector<Level>& Levels() { return levels; }
    Level* CurrentLevel() const { return currentLevel; }

    // Rebuilds the list from the saved record, reconciling it with the configured level count.
    void Load();
    // Makes `levelId` the current level and, when `save`, saves it; nothing when it already is or
    // does not exist.
    void UpdateCurrentLevel(int levelId, bool save = true);
    // Unlocks the entry without saving; nothing for an unknown id.
    void UnlockLevel(int levelId);

    static void Reflect(engine::TypeBuilder<LevelManager>& t);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Torvane::Dralen
