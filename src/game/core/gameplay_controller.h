#pragma once
// Hosts the level being played: loads it by number, reacts to wins and losses, paces interstitials.

#include <memory>
#include <optional>

#include "engine/component.h"
#include "engine/registry_fwd.h"
#include "engine/routine.h"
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

    GameStatus gameStatus = GameStatus::Playing;         // outcome of the level being played
    engine::Ref<engine::Transform> transParentLevel;     // parent of the hosted level
    engine::Ref<LevelController> currentLevel;           // none before the first level
    FullscreenAdsHiddenEvent* adsHiddenEvent = nullptr;  // kept for unsubscribing
    int stageId = 0;                                     // the next stage, held while an interstitial is up
    int failCount = 0;                                   // failures in the hosted level since it started; a continue keeps them
    bool isReplay = false;                               // the hosted level is the one started before it (a restart): its intros play fast
    // How fast the scene actions started now play: kReplayIntroSpeed while a replayed intro plays, else 1.
    // The clips are sped, not the clock, so the interstitial pacing counts real play.
    float actionPace = 1;

    // How much faster a replayed level's intro clips play: the player has just seen them.
    static constexpr float kReplayIntroSpeed = 3;

    // The template path of a 0-based level id: "LevelNormal/Level" followed by id + 1.
    static std::string LevelPath(int levelId);

    // Loads the saved current level.
    void StartCurrentLevel();
    // Same as LoadLevel.
    bool SelectLevel(int levelId) { return LoadLevel(levelId); }
    // Loads and starts a level; false (and the coming-soon popup) when it has no template or fails to
    // start. A level still downloading shows the loading panel and starts once it is here (true).
    bool LoadLevel(int levelId);
    // Replaces the hosted level with a copy of the template and starts it at stage position `stage`;
    // throws for a root without a LevelController.
    void StartLevelWithGameObject(const engine::Template& levelGoResource, int levelId, int stage = 0);
    // A start past the first stage is pending: the story, if any, is skipped to reach it.
    bool StartsPastTheFirstStage() const { return startStage_ > 0; }
    // The win rule: records the win, unlocks the next level, saves.
    void UpdateLevelData(Level& level);
    // Destroys every object under the level parent.
    void RemoveLevel();

    // Bus: the level is won; win popup, progress saved.
    void OnWin();
    // Bus: a stage is failed; fail popup, failure counted.
    void OnLose(bool isSaveHim);
    // Bus: replays the failed stage after a rewarded continue.
    void OnLoadCurrentStage();
    // Bus: releases the stage held behind an interstitial.
    void OnFullscreenAdsHidden();

    // The interstitial pacing rule; grants nothing to a popup that already owes a navigation.
    bool ShouldShowIntersAds(Navigation navigation);
    // Asks for an interstitial; false when the network refused to show one after all.
    bool ShowInterstitialAds();
    // For a popup about to move on: true when an interstitial went up and `navigation` now holds
    // `pending` until it is hidden; false when the popup should move on at once.
    bool ShowInterstitialBefore(Navigation& navigation, Navigation pending);
    // Enters play and plays the current stage's intro.
    void StartPlayCurrentLevel();
    // Enters play and plays the level's story action clip.
    void StartPlayStoryAction();
    // Saves that the hosted level's story was watched.
    void SetWatchedStoryIntro();
    // Hands over to the next stage, behind an interstitial when one is due.
    void HandleFinishStage(int nextStageId);

    static void Reflect(engine::TypeBuilder<GamePlayController>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The loading panel until the level's files are here, then LoadLevel.
    engine::Routine LoadWhenArrived(int levelId);

    int lastStartedLevelId_ = -1;
    int startStage_ = 0;                            // stage position the next start of play begins at, once
    std::optional<engine::RoutineHandle> arrival_;  // a level waited for; a later choice replaces it
};

}  // namespace Torvane::Dralen
