#pragma once
// Hosts the level being played: loads it by number, reacts to wins and losses, paces interstitials.

#include <memory>

#include "engine/component.h"
#include "engine/registry.h"
#include "engine/template.h"
#include "engine/transform.h"
#include "game/core/game_status.h"
#include "game/core/navigation.h"

namespace Torvane::Dralen {

class FullscreenAdsHiddenEvent;
class LevelController;
struct Level;

class GamePlayController final : public engine::Component {
public:
    static GamePlayController* instance;

    GameStatus gameStatus = GameStatus::Playing;
    engine::Ref<engine::Transform> transParentLevel;  // parent of the hosted level
    engine::Ref<LevelController> currentLevel;
    FullscreenAdsHiddenEvent* adsHiddenEvent = nullptr;
    int stageId = 0;  // the next stage, held while an interstitial is up

    // The template path of a 0-based level id: "LevelNormal/Level" followed by id + 1.
    static std::string LevelPath(int levelId);

    void StartCurrentLevel();
    bool SelectLevel(int levelId) { return LoadLevel(levelId); }
    // Loads and starts a level; false (and the coming-soon popup) when it has no template or fails to start.
    bool LoadLevel(int levelId);
    void StartLevelWithGameObject(const engine::Template& levelGoResource, int levelId);
    void UpdateLevelData(Level& level);
    void RemoveLevel();

    void OnWin();
    void OnLose(bool isSaveHim);
    void OnLoadCurrentStage();
    void OnFullscreenAdsHidden();

    bool ShouldShowIntersAds(Navigation navigation);
    // Asks for an interstitial; false when the network refused to show one after all.
    bool ShowInterstitialAds();
    void StartPlayCurrentLevel();
    void StartPlayStoryAction();
    void SetWatchedStoryIntro();
    void HandleFinishStage(int nextStageId);

    static void Reflect(engine::TypeBuilder<GamePlayController>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Torvane::Dralen
