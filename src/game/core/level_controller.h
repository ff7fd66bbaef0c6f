#pragma once
// The root of a level template: its camera, stages, current stage, story clip and start callback.

#include <vector>

#include "engine/component.h"
#include "engine/inspector_callback.h"
#include "engine/registry.h"
#include "engine/scene/camera.h"

namespace Torvane::Dralen {

class ClipController;
class StageController;

class LevelController final : public engine::Component {
public:
    engine::Ref<engine::Camera> cameraLevel;
    std::vector<engine::Ref<StageController>> lstStageController;  // appended by each stage when created
    int countStageShowInLevel = 0;
    int currentStage = 0;
    engine::Ref<ClipController> storyActionClip;
    engine::InspectorCallback eventStartCallStage;
    int levelId = 0;

    int LevelId() const { return levelId; }
    void SetLevelId(int id) { levelId = id; }

    // The level exists: enter StoryIntro or LevelIntro and fire the start callback.
    void GameOn();
    // Plays the intro clip of the stage at position currentStage.
    void StartPlayLevel();
    void StartStoryAction();

    static void Reflect(engine::TypeBuilder<LevelController>& t);

protected:
    void Start() override;
};

}  // namespace Torvane::Dralen
