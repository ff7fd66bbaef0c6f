/*
 * Rebuilds the level list in memory from the saved record held by GameManager, and saves changes
 * back through it. Start registers the manager and loads at once, so GameConfigManager and
 * GameManager need their instances by then: Load uses both unchecked. The current-level pointer
 * points into the list's own storage, so it has to be reset whenever the list is rebuilt.
 */
#include "game/progress/level_manager.h"

#include <algorithm>

#include "engine/codecs.h"
#include "engine/world.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/menu.h"
#include "game/ui/ui_levels_popup.h"

namespace Torvane::Dralen {

LevelManager* LevelManager::instance = nullptr;

LevelManager* LevelManager::Instance() {
    // A search that finds nothing is not remembered, so the caller gets null and the next call
    // searches again.
    if (!instance) {
        auto all = engine::World::Current().FindAll<LevelManager>();
        if (!all.empty()) instance = all.front();
    }
    return instance;
}

void LevelManager::Start() {
    instance = this;
    Load();
}

void LevelManager::OnDestroy() {
    // Another manager may have registered since; its registration must survive this one's end.
    if (instance == this) instance = nullptr;
}

void LevelManager::Load() {
    currentLevel = nullptr;
    levels.clear();
    const int count = GameConfigManager::instance->gameconfig.levelCount;
    LevelData& data = GameManager::instance->levelData;
    if (unlockAllLevelForTest) {
        // With 40 levels, LastWin becomes 38 and LastProcessing 39, so the last level is open but
        // not yet won.
        data.LastWin = count - 2;
        data.LastProcessing = count - 1;
        GameManager::instance->SaveLevelData();
    }
    if (count != data.Count) {
        data.Current = std::min(data.Current, count - 1);
        data.LastWin = std::min(data.LastWin, count - 1);
        data.Count = count;
        GameManager::instance->SaveLevelData();
    }
    levels.reserve(static_cast<size_t>(std::max(count, 0)));
    // A fresh record has LastWin -1 and LastProcessing 0: no level is passed and only level 0 is
    // unlocked.
    for (int i = 0; i < count; ++i) levels.push_back(Level{i, i <= data.LastWin, false, i <= data.LastProcessing});
}

void LevelManager::UpdateCurrentLevel(int levelId, bool save) {
    if (currentLevel) {
        if (currentLevel->id == levelId) return;
        currentLevel->inProgress = false;
    }
    auto it = std::find_if(levels.begin(), levels.end(), [&](const Level& l) { return l.id == levelId; });
    if (it == levels.end()) return;
    currentLevel = &*it;
    currentLevel->inProgress = true;
    // The list shows which level is current, so it is rebuilt at its next opening.
    if (Menu::instance && Menu::instance->levelPopup) Menu::instance->levelPopup->ResetData();
    GameManager::instance->levelData.Current = levelId;
    if (save) GameManager::instance->SaveLevelData();
}

void LevelManager::UnlockLevel(int levelId) {
    auto it = std::find_if(levels.begin(), levels.end(), [&](const Level& l) { return l.id == levelId; });
    // Changes only the list entry; the next Load derives the flag again from LastProcessing.
    if (it != levels.end()) it->Unlock();
}

void LevelManager::Reflect(engine::TypeBuilder<LevelManager>& t) { t.Field("unlockAllLevelForTest", &LevelManager::unlockAllLevelForTest); }

}  // namespace Torvane::Dralen
