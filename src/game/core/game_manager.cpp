/*
 * Brings up the session and holds its saved records. Awake claims the singleton, starts analytics
 * and ads, then loads user and level data, each replaced by fresh defaults, stored at once, when
 * nothing loads. SaveData and SaveLevelData write a whole record from memory, while
 * RereadSavedRecords joins the stored records with those of this run. Stars and watched stories
 * are kept apart from both records and go to SectionSettings by level id.
 */
#include "game/core/game_manager.h"

#include "engine/codecs.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/player_prefs.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/world.h"
#include "game/ads/ad_manager.h"
#include "game/ads/ad_manager_factory.h"
#include "game/analytics/game_analytics.h"
#include "game/analytics/review_client.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_events.h"
#include "game/core/signals.h"
#include "game/progress/level_manager.h"
#include "game/progress/saved_record.h"
#include "game/progress/section_settings.h"
#include "game/ui/menu.h"
#include "game/util/utils.h"

namespace Torvane::Dralen {
GameManager* GameManager::instance = nullptr;

void GameManager::Awake() {
    world().SetTargetFrameRate(60);
    MakeSingleton();
    // MakeSingleton only asks for a duplicate's destruction and returns, so this test stops the
    // duplicate from starting the services and loading the records a second time.
    if (instance != this) return;
    currentState = GameState::SessionStart;
    InitThirdPartySdks();
    LoadUserData();
    LoadLevelData();
    lastTimeShowInters = -1.0;
}

void GameManager::MakeSingleton() {
    if (instance) {
        world().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void GameManager::InitThirdPartySdks() {
    const RunningMode mode = GameConfigManager::instance ? GameConfigManager::instance->gameconfig.runningMode : GameConfig{}.runningMode;
    const bool isProductionMode = mode == RunningMode::Production;
    Analytics::GameAnalytics::InitializeFirebase(isProductionMode);
    Ads::AdManagerFactory::GetAdManager()->Init(isProductionMode);
}

void GameManager::LoadUserData() {
    if (auto loaded = LoadSavedRecord(SectionSettings::UserDataKey, &UserData::FromJson)) {
        userData = std::move(*loaded);
        return;
    }
    userData = UserData{};
    SectionSettings::SetUserData(userData.ToJson());
}

void GameManager::LoadLevelData() {
    // The configured count goes only into a fresh record; a loaded one keeps the Count it was
    // saved with.
    const int levelCount = GameConfigManager::instance ? GameConfigManager::instance->gameconfig.levelCount : GameConfig{}.levelCount;
    if (auto loaded = LoadSavedRecord(SectionSettings::LevelDataKey, &LevelData::FromJson)) {
        levelData = std::move(*loaded);
        // In memory only: the repair reaches the store with the next save.
        levelData.RepairNegativeIds();
        return;
    }
    levelData = LevelData{};
    levelData.Count = levelCount;
    SectionSettings::SetLevelData(levelData.ToJson());
}

void GameManager::RereadSavedRecords() {
    // The higher count wins: 2 in memory and 7 in the store give 7. It stays in memory until the
    // next save.
    if (auto stored = UserData::FromJson(SectionSettings::UserData())) userData.FailCount = std::max(userData.FailCount, stored->FailCount);
    const auto stored = LevelData::FromJson(SectionSettings::LevelData());
    // Level data that cannot be read leaves this run's progress as it is.
    if (!stored) return;
    LevelData joined = LevelData::Forward(levelData, *stored);
    joined.RepairNegativeIds();
    // Writes only when the join differs from the store, which includes ids that were just
    // repaired. The next test is separate: the store may need the write even when memory already
    // holds the joined progress.
    if (joined.ToJson() != stored->ToJson()) SectionSettings::SetLevelData(joined.ToJson());
    if (joined.ToJson() == levelData.ToJson()) return;
    levelData = std::move(joined);
    if (!LevelManager::instance) return;
    LevelManager::instance->Load();
    const Level* shown = LevelManager::instance->CurrentLevel();
    const int last = static_cast<int>(LevelManager::instance->levels.size()) - 1;
    // The further of the two positions, held to the last level: Current 4 and LastProcessing 6
    // give 6, while 45 in a list of 40 levels gives 39. A shown level with id 5 is then behind a
    // due 6, and the menu loads anew.
    const int due = std::min(std::max(levelData.Current, levelData.LastProcessing), last);
    if (currentState != GameState::GamePlay && Menu::instance && (!shown || shown->id < due)) Menu::instance->LoadCurrentLevel();
}

void GameManager::OnEnable() { Signals::Get<SetTimeIntersShowCompleted>().AddListener({this, &GameManager::SetLastTimeShowIntersAds}); }

void GameManager::OnDisable() { Signals::Get<SetTimeIntersShowCompleted>().RemoveListener({this, &GameManager::SetLastTimeShowIntersAds}); }

void GameManager::Start() {
    // Without a menu (a bare test world) the scaler's default pixels per unit stands in.
    const engine::CanvasScaler* scaler = Menu::instance ? Menu::instance->canvasScaler.Get() : nullptr;
    const float ppu = scaler ? scaler->referencePixelsPerUnit : engine::CanvasScaler{}.referencePixelsPerUnit;
    mainCameraOthorSize = Utils::Round(Utils::CalculateOrthographicSize(Utils::GetCurrentScreenAspect(), ppu), 1);
    // Null when the object has no such component; RequestInAppReview then does nothing.
    reviewClient = gameObject().GetComponent<ReviewClient>();
}

void GameManager::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the manager that holds the role.
    if (instance == this) instance = nullptr;
}

void GameManager::SetLastTimeShowIntersAds() { lastTimeShowInters = static_cast<double>(world().time().time); }

void GameManager::SaveData() { SectionSettings::SetUserData(userData.ToJson()); }

void GameManager::SaveLevelData() { SectionSettings::SetLevelData(levelData.ToJson()); }

void GameManager::HandleUserFailCountChange() {
    userData.UpdateFailCount();
    SaveData();
}

void GameManager::RequestInAppReview() {
    if (reviewClient) reviewClient->StartRequestReview();
}

bool GameManager::HasWatchedStoryIntroOfLevel(int levelId) const { return SectionSettings::HasWatchedStory(levelId); }

void GameManager::SetWatchedStoryIntroOfLevel(int levelId) { SectionSettings::SetWatchedStory(levelId); }

namespace {
constexpr int kMostStars = 3;
}  // namespace

void GameManager::RecordStarsOfLevel(int levelId, int stars) {
    // Compared first and capped after: 5 stars over a kept 2 are stored as 3, and a result equal
    // to or below the kept one writes nothing.
    if (stars > SectionSettings::Stars(levelId)) SectionSettings::SetStars(levelId, std::min(stars, kMostStars));
}

int GameManager::BestStarsOfLevel(const Level& level) const {
    // The passed flag decides first, so a level not won shows 0 whatever is kept for it.
    if (!level.passed) return 0;
    // Nothing kept (or a value no win gives): won before stars were kept.
    const int kept = SectionSettings::Stars(level.id);
    // A kept 2 shows as 2, while 0 or 7 shows as 3.
    return kept >= 1 && kept <= kMostStars ? kept : kMostStars;
}

void GameManager::Reflect(engine::TypeBuilder<GameManager>& t) { t.Field("IsTestApp", &GameManager::IsTestApp); }

}  // namespace Torvane::Dralen
