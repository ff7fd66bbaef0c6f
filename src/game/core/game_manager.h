#pragma once
// The game's central singleton: game state, saved records, interstitial clock, analytics readiness.

#include <algorithm>
#include <atomic>
#include <optional>

#include "engine/component.h"
#include "engine/registry_fwd.h"
#include "game/core/game_config.h"
#include "game/core/game_state.h"
#include "game/progress/level.h"
#include "game/progress/level_data.h"
#include "game/progress/user_data.h"

namespace Torvane::Dralen {

class ReviewClient;

class GameManager final : public engine::Component {
public:
    static GameManager* instance;

    bool IsTestApp = false;  // test build: no interstitials, no banner, free continues
    GameState currentState = GameState::SessionStart;
    UserData userData;
    LevelData levelData;
    std::atomic<bool> FirebaseAppIsReady{false};  // written by the analytics start-up check's thread
    double lastTimeShowInters = -1.0;             // game time of the last interstitial counted; -1: none
    float mainCameraOthorSize = 0;                // base orthographic size of the level cameras
    ReviewClient* reviewClient = nullptr;

    // A start chosen on the command line in place of the saved level: a level (0-based) and the
    // position of its first stage. The store learns of it only once play saves something.
    struct StartPoint {
        int levelId = 0;
        int stage = 0;
    };
    static inline std::optional<StartPoint> startPoint;

    // Interstitial clock = this frame's game time.
    void SetLastTimeShowIntersAds();
    void SaveData();
    void SaveLevelData();
    // One more failed stage, saved at once.
    void HandleUserFailCountChange();
    float GetMainCameraOrthoSize() const { return mainCameraOthorSize; }
    // One-based number of the current level; a stored id past any level the game can have counts as
    // the last such level, so the number cannot overflow.
    int GetCurrentLevelId() const { return std::min(levelData.Current, GameConfig::kMaxLevels) + 1; }
    void RequestInAppReview();
    bool HasWatchedStoryIntroOfLevel(int levelId) const;
    void SetWatchedStoryIntroOfLevel(int levelId);
    // Keeps `stars` (1 to 3) as the level's best when they beat the stars kept.
    void RecordStarsOfLevel(int levelId, int stars);
    // The stars a won level shows: its best, or 3 for a level won before stars were kept; 0 when not won.
    int BestStarsOfLevel(const Level& level) const;
    // Takes in the records as the store holds them once it is back after an outage (what the run
    // read meanwhile may have been defaults), progress only going forward; a level on screen that the
    // stored progress has passed gives way to the stored one, unless the player is in it.
    void RereadSavedRecords();

    static void Reflect(engine::TypeBuilder<GameManager>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MakeSingleton();
    void InitThirdPartySdks();
    void LoadUserData();
    void LoadLevelData();
};

}  // namespace Torvane::Dralen
