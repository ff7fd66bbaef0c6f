/*
 * Opens a level and hands play to its stages. GameOn picks the opening state and fires the start
 * callback; StartPlayLevel later plays the intro of the stage that currentStage points to. The
 * stage list must have been filled by the stages themselves before that.
 */
#include "game/core/level_controller.h"

#include "engine/codecs.h"
#include "engine/log.h"
#include "game/core/clip_controller.h"
#include "game/core/game_manager.h"
#include "game/core/stage_controller.h"
#include "game/util/task_util.h"

namespace Torvane::Dralen {

void LevelController::GameOn() {
    // A clip of another type in this slot does not count as a story, and the level opens with
    // LevelIntro.
    const bool story = storyActionClip && storyActionClip->clipType == ClipType::StoryAction;
    GameManager::instance->currentState = story ? GameState::StoryIntro : GameState::LevelIntro;
    // Fired after the state is set, so its targets see the new state.
    eventStartCallStage.Invoke();
}

void LevelController::Start() {
    TaskUtil::Schedule(
        this,
        [this] {
            // Tested when the delayed call runs, not when it is scheduled.
            if (cameraLevel) cameraLevel->orthographicSize = GameManager::instance->mainCameraOthorSize;
        },
        0.01f);
}

void LevelController::StartPlayLevel() {
    // currentStage is used as a list position here; an out-of-range or empty entry is logged and
    // nothing plays.
    if (currentStage < 0 || currentStage >= static_cast<int>(lstStageController.size()) || !lstStageController[currentStage]) {
        engine::Log::ErrorF("Level {} has no stage at position {}", gameObject().name(), currentStage);
        return;
    }
    lstStageController[currentStage]->StartIntroClip();
}

void LevelController::StartStoryAction() {
    if (storyActionClip) storyActionClip->OnPlayClip();
}

void LevelController::Reflect(engine::TypeBuilder<LevelController>& t) {
    // lstStageController and levelId are not fields of the template: they are filled in at run
    // time.
    t.Field("cameraLevel", &LevelController::cameraLevel)
        .Field("countStageShowInLevel", &LevelController::countStageShowInLevel, engine::FieldRange{0, kMaxStages})
        .Field("currentStage", &LevelController::currentStage, engine::FieldRange{0, kMaxStages - 1})
        .Field("storyActionClip", &LevelController::storyActionClip)
        .Field("eventStartCallStage", &LevelController::eventStartCallStage)
        .Method("GameOn", &LevelController::GameOn)
        .Method("StartPlayLevel", &LevelController::StartPlayLevel)
        .Method("StartStoryAction", &LevelController::StartStoryAction);
}

}  // namespace Torvane::Dralen
