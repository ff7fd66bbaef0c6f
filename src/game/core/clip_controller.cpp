/*
 * Carries a clip from its start callback to what its end brings about. OnEndClip gives the end to
 * a hosting replay if there is one, and otherwise branches on clipType. Pass and Fail clips
 * announce their result at once and settle it half a second later in InvokeOnSuccess or
 * InvokeOnFail. The hand-over to another stage is a separate path: StartNextStageEvent brings a
 * stage id, OnNextStage matches it against nextStage, and ProcessNextStage starts that stage.
 */
#include "game/core/clip_controller.h"

#include "engine/codecs.h"
#include "game/audio/sound_controller.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/level_controller.h"
#include "game/core/signals.h"
#include "game/core/stage_controller.h"
#include "game/ui/gag_replay.h"
#include "game/ui/menu.h"
#include "game/util/task_util.h"

namespace engine {
// Each ClipType has its pair here; a new enumerator needs one too, or it has no name.
template <>
struct EnumNames<Torvane::Dralen::ClipType> {
    using C = Torvane::Dralen::ClipType;
    static constexpr std::array values{std::pair{C::StageIntro, "StageIntro"},
                                       std::pair{C::Pass, "Pass"},
                                       std::pair{C::Fail, "Fail"},
                                       std::pair{C::LevelIntro, "LevelIntro"},
                                       std::pair{C::StoryIntro, "StoryIntro"},
                                       std::pair{C::StoryAction, "StoryAction"}};
};
}  // namespace engine

namespace Torvane::Dralen {

// Only clips with a next stage listen. OnDisable repeats the same test, so nextStage has to stay
// as it is while the clip is enabled for the two calls to pair up.
void ClipController::OnEnable() {
    if (nextStage) Signals::Get<StartNextStageEvent>().AddListener({this, &ClipController::OnNextStage});
}

void ClipController::OnDisable() {
    if (nextStage) Signals::Get<StartNextStageEvent>().RemoveListener({this, &ClipController::OnNextStage});
}

void ClipController::Start() { FindStage(); }

// Looks at the direct parent only; a root object or a parent without a stage leaves curentStage
// null.
void ClipController::FindStage() {
    const engine::Transform* parent = transform().parent();
    curentStage = parent ? parent->gameObject().GetComponent<StageController>() : nullptr;
}

namespace {

// How far the panel darkens the screen while one stage hands over to the next.
constexpr float kStageFadeDepth = 0.6f;

bool IsLevelOpening(ClipType type) { return type == ClipType::LevelIntro || type == ClipType::StoryIntro; }

}  // namespace

// Climbs from the parent to the nearest level and stops there, whatever that level's gagReplay
// holds. The result is null with no level above or with a level that has no replay.
GagReplay* ClipController::ReplayOf() const {
    for (const engine::Transform* t = transform().parent(); t; t = t->parent())
        if (const auto* level = t->gameObject().GetComponent<LevelController>()) return level->gagReplay.Get();
    return nullptr;
}

void ClipController::OnPlayClip() {
    // A gag's replay keeps its own pace.
    if (IsLevelOpening(clipType) && GamePlayController::instance && GamePlayController::instance->isReplay && !ReplayOf())
        GamePlayController::instance->actionPace = GamePlayController::kReplayIntroSpeed;
    eventStartCall.Invoke();
}

void ClipController::OnEndClip() {
    // Returning here keeps a replayed clip from moving the progress bar, reporting an item or
    // ending the level.
    if (GagReplay* replay = ReplayOf()) {
        replay->OnClipEnded(*this);
        return;
    }
    // Undoes the pace OnPlayClip may have set, before the switch can start the level's play.
    if (IsLevelOpening(clipType) && GamePlayController::instance) GamePlayController::instance->actionPace = 1;
    switch (clipType) {
        case ClipType::StageIntro:
            if (!curentStage) FindStage();  // an intro that ends within its first frame
            if (curentStage) curentStage->OnShowItemButtonEndIntro();
            break;
        case ClipType::Pass:
            Signals::Get<ChangeProgressBarEvent>().Dispatch(ProgressBarItemType::Pass);
            Signals::Get<ChooseSuccessItem>().Dispatch(id);
            // Only a success that leads to another stage plays this sound; the last stage's
            // success goes without it.
            if (nextStage && SoundController::instance)
                SoundController::instance->PlaySfxIfExist(SoundController::instance->StageSuccess, 1.3f);
            TaskUtil::Schedule(
                this, [this] { InvokeOnSuccess(); }, 0.5f);
            break;
        case ClipType::Fail:
            Signals::Get<ChangeProgressBarEvent>().Dispatch(ProgressBarItemType::Fail);
            Signals::Get<ChooseFailItem>().Dispatch(id);
            TaskUtil::Schedule(
                this, [this] { InvokeOnFail(); }, 0.5f);
            break;
        case ClipType::LevelIntro:
            // The same intro clip leads to the menu in the LevelIntro state and straight into play
            // in any other state.
            if (GameManager::instance->currentState == GameState::LevelIntro)
                Menu::instance->OnShowMain();
            else
                GamePlayController::instance->StartPlayCurrentLevel();
            break;
        case ClipType::StoryIntro: Menu::instance->OnShowMain(); break;
        case ClipType::StoryAction: GamePlayController::instance->SetWatchedStoryIntro(); break;
    }
}

void ClipController::InvokeOnSuccess() {
    if (nextStage) {
        Signals::Get<StopAnimationEvent>().Dispatch();
        // The id passed on is that of the stage to come, not of the one just finished.
        GamePlayController::instance->HandleFinishStage(nextStage->id);
    } else {
        Signals::Get<WinEvent>().Dispatch();
    }
}

void ClipController::InvokeOnFail() { Signals::Get<LoseEvent>().Dispatch(isSaveHim); }

void ClipController::OnNextStage(int stageId) {
    // Every enabled clip with a next stage hears each event, so the id picks the right one: with
    // nextStage->id 2, an event for 2 goes on and one for 3 is dropped.
    if (!nextStage || stageId != nextStage->id) return;
    if (!isFadeNextStage) {
        ProcessNextStage();
        return;
    }
    // A soft dip, not a blackout: the stage changes behind a dimmed screen.
    Menu::instance->FadeInPanel(kStageFadeDepth);
    TaskUtil::Schedule(
        this,
        [this] {
            Menu::instance->FadeOutPanel();
            ProcessNextStage();
        },
        0.25f);
}

void ClipController::ProcessNextStage() {
    // On the fading path this runs 0.25 s after OnNextStage tested nextStage, so it is tested
    // again. The stage starts before the characters are told to animate.
    if (nextStage) nextStage->OnStartStage();
    Menu::instance->OnShowGame();
    Signals::Get<StartAnimationEvent>().Dispatch();
}

// curentStage is not registered because FindStage works it out from the hierarchy.
void ClipController::Reflect(engine::TypeBuilder<ClipController>& t) {
    t.Field("id", &ClipController::id)
        .Field("clipType", &ClipController::clipType)
        .Field("nextStage", &ClipController::nextStage)
        .Field("isFadeNextStage", &ClipController::isFadeNextStage)
        .Field("isSaveHim", &ClipController::isSaveHim)
        .Field("eventStartCall", &ClipController::eventStartCall)
        .Method("OnPlayClip", &ClipController::OnPlayClip)
        .Method("OnEndClip", &ClipController::OnEndClip);
}

}  // namespace Torvane::Dralen
