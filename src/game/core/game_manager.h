#pragma once
// The game's central singleton: game state, saved records, interstitial clock, analytics readiness.

#include <atomic>
#include <optional>

#include "engine/component.h"
#include "engine/registry_fwd.h"
#include "game/core/game_state.h"
#include "game/progress/level_data.h"
#include "game/progress/user_data.h"

namespace Torvane::Dralen {

class ReviewClient;

class GameManager final : public engine::Component {
public:
    static GameManager* instance;

    bool IsTestApp = false;               // test build: no interstitials, no banner, free continues
    GameState currentState = GameState::SessionStart;
    UserData userData;
    LevelData levelData;
    std::atomic<bool> FirebaseAppIsReady{false};  // written by the analytics start-up check's thread
    double lastTimeShowInters = -1.0;     // game time of the last interstitial counted; -1: none
    float mainCameraOthorSize = 0;        // base orthographic size of the level cameras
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
    // One-based number of the current level.
    int GetCurrentLevelId() const { return levelData.Current + 1; }
    void RequestInAppReview();
    bool HasWatchedStoryIntroOfLevel(int levelId) const;
    void SetWatchedStoryIntroOfLevel(int levelId);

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
