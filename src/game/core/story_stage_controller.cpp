/*
 * Decides, when a level begins, whether its story is told or passed over. Awake looks up the
 * parent level, and OnStartStage relies on it to fire exactly one of the two authored callbacks.
 */
#include "game/core/story_stage_controller.h"

#include "engine/codecs.h"
#include "game/core/game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/level_controller.h"
#include "game/util/utils.h"

namespace Torvane::Dralen {

void StoryStageController::Awake() {
    id = Utils::STORY_STAGE_ID;
    const engine::Transform* parent = transform().parent();
    levelController = parent ? parent->gameObject().GetComponent<LevelController>() : nullptr;
}

void StoryStageController::OnStartStage() {
    const bool skipped = GamePlayController::instance && GamePlayController::instance->StartsPastTheFirstStage();
    // The level is tested first: without a parent level the story is told, even when play starts
    // past the first stage.
    if (levelController && (skipped || GameManager::instance->HasWatchedStoryIntroOfLevel(levelController->levelId))) {
        // Changed before the callback, so that its handlers already see LevelIntro; the story
        // branch leaves the state alone.
        GameManager::instance->currentState = GameState::LevelIntro;
        levelStartEvent.Invoke();
    } else {
        storyStartEvent.Invoke();
    }
}

void StoryStageController::Reflect(engine::TypeBuilder<StoryStageController>& t) {
    t.Field("storyStartEvent", &StoryStageController::storyStartEvent)
        .Field("levelStartEvent", &StoryStageController::levelStartEvent)
        .Method("OnStartStage", &StoryStageController::OnStartStage);
}

}  // namespace Torvane::Dralen
