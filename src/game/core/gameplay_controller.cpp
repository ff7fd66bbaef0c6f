/*
 * Takes a level from loading to its result, one hosted level at a time. A load ends in
 * StartLevelWithGameObject, which swaps the hosted level for a fresh copy and lets it fire its own
 * start callback; play begins later, through StartPlayCurrentLevel. Wins, losses, continues and
 * hidden ads arrive as bus events, and gameStatus filters out repeated results. Between stages,
 * gameStatus and stageId together hold the next stage while an interstitial is up. GameManager and
 * Menu must exist before a level is loaded.
 */
#include "game/core/gameplay_controller.h"

#include <algorithm>
#include <utility>

#include "engine/codecs.h"
#include "engine/load_error.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "game/ads/ad_manager_factory.h"
#include "game/analytics/game_analytics.h"
#include "game/core/clip_controller.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_constants.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/level_controller.h"
#include "game/core/signals.h"
#include "game/core/stage_controller.h"
#include "game/progress/level_manager.h"
#include "game/ui/coming_soon_popup.h"
#include "game/ui/fail_popup.h"
#include "game/ui/menu.h"
#include "game/ui/win_popup.h"
#include "game/ui/win_result.h"
#include "game/util/comfort.h"

namespace Torvane::Dralen {

GamePlayController* GamePlayController::instance = nullptr;

// Wide arithmetic: a stored id may be the largest int.
std::string GamePlayController::LevelPath(int levelId) { return std::string(ObjTag::LevelPath) + std::to_string(int64_t{levelId} + 1); }

// The first controller to start claims the instance; a later one leaves it alone.
void GamePlayController::Start() {
    if (!instance) instance = this;
}

// Clears the pointer only for its owner, so destroying a second controller does not unhook the one
// in use.
void GamePlayController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GamePlayController::OnEnable() {
    // RemoveListener finds entries by equality, so OnDisable must name the same object and methods
    // as here.
    Signals::Get<WinEvent>().AddListener({this, &GamePlayController::OnWin});
    Signals::Get<LoseEvent>().AddListener({this, &GamePlayController::OnLose});
    Signals::Get<StartCurrentStageEvent>().AddListener({this, &GamePlayController::OnLoadCurrentStage});
    adsHiddenEvent = &Signals::Get<FullscreenAdsHiddenEvent>();
    adsHiddenEvent->AddListener({this, &GamePlayController::OnFullscreenAdsHidden});
}

void GamePlayController::OnDisable() {
    Signals::Get<WinEvent>().RemoveListener({this, &GamePlayController::OnWin});
    Signals::Get<LoseEvent>().RemoveListener({this, &GamePlayController::OnLose});
    Signals::Get<StartCurrentStageEvent>().RemoveListener({this, &GamePlayController::OnLoadCurrentStage});
    // Null if the component was never enabled.
    if (adsHiddenEvent) adsHiddenEvent->RemoveListener({this, &GamePlayController::OnFullscreenAdsHidden});
}

// The result can be dropped because LoadLevel shows a failure itself.
void GamePlayController::StartCurrentLevel() { LoadLevel(GameManager::instance->levelData.Current); }

bool GamePlayController::LoadLevel(int levelId) {
    const std::string path = LevelPath(levelId);
    if (arrival_) {
        // A later choice replaces the level waited for.
        StopRoutine(*std::exchange(arrival_, std::nullopt));
        // The stopped routine never gets to hide the panel it showed, so that is done here.
        Menu::instance->HideLoadingPanel();
    }
    // True here means accepted, not started: the routine calls LoadLevel again after the wait, and
    // a failure then shows as the popup, not as a return value.
    if (engine::Resources::IsArriving(path)) {
        arrival_ = StartRoutine(LoadWhenArrived(levelId));
        return true;
    }
    // The start is inside the try as well, so a template refused by StartLevelWithGameObject ends
    // in the same failure path as a missing one.
    try {
        if (auto level = engine::Resources::Load<engine::Template>(path)) {
            StartLevelWithGameObject(*level, levelId);
            return true;
        }
        engine::Log::InfoF("No level template at {}", path);
    } catch (const std::exception& e) {
        engine::Log::ErrorF("Level {} cannot be started: {}", path, e.what());
    }
    // While building stages the builder shows the load errors in full instead.
    const bool building = GameConfigManager::instance && GameConfigManager::instance->gameconfig.runningMode == RunningMode::StageBuilding;
    if (!building && Menu::instance->comingSoonPopup) Menu::instance->comingSoonPopup->OnOpen();
    return false;
}

engine::Routine GamePlayController::LoadWhenArrived(int levelId) {
    Menu::instance->ShowLoadingPanel();
    // A local of the routine, so the predicate's reference stays valid across the wait.
    const std::string path = LevelPath(levelId);
    co_await engine::WaitUntil{[&path] { return !engine::Resources::IsArriving(path); }};
    // Cleared before LoadLevel, which would otherwise take this routine for a pending one and stop
    // it while it runs.
    arrival_.reset();
    Menu::instance->HideLoadingPanel();
    LoadLevel(levelId);
}

void GamePlayController::StartLevelWithGameObject(const engine::Template& levelGoResource, int levelId, int stage) {
    // Checked before anything changes, so that a wrong template leaves the hosted level in place.
    const auto& types = levelGoResource.RootComponents();
    if (std::none_of(types.begin(), types.end(), [](const engine::TypeInfo* type) { return type->name == "LevelController"; }))
        throw engine::LoadError(levelGoResource.file(), "$.components", "the root has no LevelController");
    Menu::instance->HideAllUI();
    RemoveLevel();
    engine::GameObject* level = levelGoResource.Instantiate(transParentLevel.Get());
    // The root check above is what lets the following lines use this without a null test.
    currentLevel = level->GetComponent<LevelController>();
    currentLevel->levelId = levelId;
    // Overwritten on each start, so a position left from an earlier level cannot carry over;
    // LoadLevel passes none and gets 0.
    startStage_ = stage;
    failCount = 0;
    // Compared before the id is overwritten. From the initial -1, starting level 4 gives false,
    // starting 4 again gives true, and level 5 after that gives false.
    isReplay = levelId == lastStartedLevelId_;
    lastStartedLevelId_ = levelId;
    // A fast intro of the level replaced ends here, whether or not its clip ever did.
    actionPace = 1;
    Signals::Get<ShowProgressBarEvent>().Dispatch(currentLevel->countStageShowInLevel, levelId);
    gameStatus = GameStatus::Playing;
    // Comes last because it fires the level's start callback, and whatever that triggers must find
    // the id, counters, pace and status already set.
    currentLevel->GameOn();
}

void GamePlayController::RemoveLevel() {
    if (!transParentLevel) return;
    const auto& children = transParentLevel->children();
    // Walks backwards so that the remaining indexes stay valid even if destroying a child shortens
    // the list.
    for (size_t i = children.size(); i-- > 0;) world().Destroy(&children[i]->gameObject());
    if (!children.empty()) world().ReleasePictures();
}

// Progress only moves forward. With LastWin 3 and LastProcessing 4, winning id 4 raises them to 4
// and 5 and unlocks 5; winning id 2 afterwards changes neither and only saves.
void GamePlayController::UpdateLevelData(Level& level) {
    LevelData& data = GameManager::instance->levelData;
    if (data.LastWin < level.id) {
        data.LastWin = level.id;
        level.Win();
        Analytics::GameAnalytics::LogCompleteLevel(level.id);
    }
    if (data.LastProcessing < level.id + 1) {
        data.LastProcessing = level.id + 1;
        LevelManager::instance->UnlockLevel(level.id + 1);
    }
    GameManager::instance->SaveLevelData();
}

void GamePlayController::OnWin() {
    // Drops a win reported outside play or a second time, so popup, progress and stars are handled
    // once.
    if (GameManager::instance->currentState != GameState::GamePlay || gameStatus == GameStatus::Win) return;
    gameStatus = GameStatus::Win;
    Level* level = LevelManager::instance->currentLevel;
    if (level) {
        Menu::instance->winPopup->levelId = level->id;
        Menu::instance->winPopup->OnOpen();
        UpdateLevelData(*level);
        GameManager::instance->RecordStarsOfLevel(level->id, WinResult::StarsFor(failCount));
    } else {
        engine::Log::Error("A level was won with no current level in the level list");
    }
    Signals::Get<StopAnimationEvent>().Dispatch();
}

void GamePlayController::OnLose(bool isSaveHim) {
    // Further failures are ignored until the status leaves Lose, which OnLoadCurrentStage brings
    // about for a continue; that keeps failCount at one per failed attempt.
    if (GameManager::instance->currentState != GameState::GamePlay || gameStatus == GameStatus::Lose) return;
    gameStatus = GameStatus::Lose;
    Comfort::Buzz(Comfort::kFailBuzzMs);
    ++failCount;
    GameManager::instance->HandleUserFailCountChange();
    // A continue is offered only past the first stage; at stage 0 there is no earlier progress to
    // keep.
    if (currentLevel && currentLevel->currentStage > 0)
        Menu::instance->failPopup->OnOpenContinue(isSaveHim);
    else
        Menu::instance->failPopup->OnOpen();
    Signals::Get<StopAnimationEvent>().Dispatch();
}

void GamePlayController::OnLoadCurrentStage() {
    if (!currentLevel) return;
    StageController* stage = nullptr;
    // Looks the stage up by id, while StartPlayLevel uses currentStage as a position. The two
    // agree only when ids equal positions, which CheckLevelWiring tests.
    for (const auto& s : currentLevel->lstStageController)
        if (s && s->id == currentLevel->currentStage) {
            stage = s.Get();
            break;
        }
    if (!stage) return;
    stage->OnStartStage();
    Signals::Get<ChangeProgressBarEvent>().Dispatch(ProgressBarItemType::Normal);
    // Lets the replayed stage be lost, and counted, again.
    gameStatus = GameStatus::Playing;
}

// With timeStartShowInter 60, timeStepShowInter 30 and a last time of 0, a call at 50 gives false
// and one at 70 gives true. If 70 is then the last time, 90 gives false and 100 gives true.
bool GamePlayController::ShouldShowIntersAds(Navigation navigation) {
    if (navigation != Navigation::NoWhere) return false;
    if (GameManager::instance->IsTestApp) return false;
    if (!Ads::AdManagerFactory::GetAdManager()->IsInterstitialAdAvailable()) return false;
    const GameConfig& config = GameConfigManager::instance->gameconfig;
    const float now = world().time().time;
    if (now < static_cast<float>(config.timeStartShowInter)) return false;
    const double last = GameManager::instance->lastTimeShowInters;
    // No interstitial since the start threshold: the step is not waited for. This branch also
    // updates the last time, so asking is not free of side effects.
    if (last < config.timeStartShowInter) {
        GameManager::instance->SetLastTimeShowIntersAds();
        return true;
    }
    return static_cast<double>(now) - last >= static_cast<double>(config.timeStepShowInter);
}

bool GamePlayController::ShowInterstitialAds() {
    if (!Ads::AdManagerFactory::GetAdManager()->ShowInterstitialAds()) return false;
    // Reported only once the ad manager has accepted the show.
    Analytics::GameAnalytics::SendIntersAdViewToAppsFlyer(GameManager::instance->GetCurrentLevelId());
    return true;
}

void GamePlayController::StartPlayCurrentLevel() {
    if (!currentLevel) return;
    // OnWin and OnLose ignore events in other states, so this is set before the stage can begin.
    GameManager::instance->currentState = GameState::GamePlay;
    Menu::instance->OnShowGame();
    // After the story and the tap, which start from the level's own first stage.
    if (startStage_ > 0) currentLevel->currentStage = std::exchange(startStage_, 0);
    currentLevel->StartPlayLevel();
}

// Leaves startStage_ alone, so a pending start position survives until StartPlayCurrentLevel.
void GamePlayController::StartPlayStoryAction() {
    if (!currentLevel) return;
    GameManager::instance->currentState = GameState::GamePlay;
    Menu::instance->OnShowGame();
    if (currentLevel->storyActionClip) currentLevel->storyActionClip->OnPlayClip();
}

void GamePlayController::SetWatchedStoryIntro() {
    if (currentLevel) GameManager::instance->SetWatchedStoryIntroOfLevel(currentLevel->levelId);
}

void GamePlayController::HandleFinishStage(int nextStageId) {
    if (!ShouldShowIntersAds(Navigation::NoWhere)) {
        Signals::Get<StartNextStageEvent>().Dispatch(nextStageId);
        return;
    }
    // Both are set before the show is requested, so a hidden notice finds the stage to release
    // however soon it comes.
    stageId = nextStageId;
    gameStatus = GameStatus::StageWaiting;
    if (ShowInterstitialAds()) return;
    // Refused on the spot: release the stage now. Nothing is held any more, so the hidden notice
    // that may still follow the refusal must not start the stage a second time.
    gameStatus = GameStatus::Playing;
    Signals::Get<StartNextStageEvent>().Dispatch(stageId);
}

bool GamePlayController::ShowInterstitialBefore(Navigation& navigation, Navigation pending) {
    if (!ShouldShowIntersAds(navigation)) return false;
    // Stored before the show for the same reason: the popup must already owe the move when the ad
    // is hidden.
    navigation = pending;
    if (ShowInterstitialAds()) return true;
    // A refused show may still bring a hidden notice later; spending the navigation here keeps that
    // notice from moving the popup on a second time.
    navigation = Navigation::NoWhere;
    return false;
}

// In any status but StageWaiting no stage is held, for instance when the ad was shown for a popup,
// and the notice is ignored here.
void GamePlayController::OnFullscreenAdsHidden() {
    if (gameStatus == GameStatus::StageWaiting) Signals::Get<StartNextStageEvent>().Dispatch(stageId);
}

void GamePlayController::Reflect(engine::TypeBuilder<GamePlayController>& t) {
    t.Field("transParentLevel", &GamePlayController::transParentLevel);
}

}  // namespace Torvane::Dralen
