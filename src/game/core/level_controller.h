#pragma once
// The root of a level template: its camera, stages, current stage, story clip and start callback.

#include <vector>

#include "engine/component.h"
#include "engine/inspector_callback.h"
#include "engine/registry_fwd.h"
#include "engine/scene/camera.h"

namespace Torvane::Dralen {

class ClipController;
class GagReplay;
class StageController;

class LevelController final : public engine::Component {
public:
    engine::Ref<engine::Camera> cameraLevel;                       // the level's own camera
    std::vector<engine::Ref<StageController>> lstStageController;  // appended by each stage when created
    // The most stages a level may have: each is a cell of the progress bar.
    static constexpr int kMaxStages = 64;

    int countStageShowInLevel = 0;                  // cells of the progress bar
    int currentStage = 0;                           // id of the stage being played
    engine::Ref<ClipController> storyActionClip;    // a StoryAction clip makes the level open with its story
    engine::InspectorCallback eventStartCallStage;  // fired when the level starts
    int levelId = 0;                                // 0-based, set by the gameplay controller
    // Set on a copy that replays one gag for the fail album: its clips' ends go there instead of
    // into the game's flow.
    engine::Ref<GagReplay> gagReplay;

    // The property form of levelId.
    int LevelId() const { return levelId; }
    void SetLevelId(int id) { levelId = id; }

    // The level exists: enter StoryIntro or LevelIntro and fire the start callback.
    void GameOn();
    // Plays the intro clip of the stage at position currentStage.
    void StartPlayLevel();
    // Plays the story action clip.
    void StartStoryAction();

    static void Reflect(engine::TypeBuilder<LevelController>& t);

protected:
    void Start() override;
};

}  // namespace Torvane::Dralen
