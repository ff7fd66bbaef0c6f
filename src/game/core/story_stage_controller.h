#pragma once
// The story stage of a level: tells the story once, and on later plays goes straight to the level intro.

#include "engine/component.h"
#include "engine/inspector_callback.h"
#include "engine/registry.h"

namespace Torvane::Dralen {

class LevelController;

class StoryStageController final : public engine::Component {
public:
    int id = 0;
    engine::InspectorCallback storyStartEvent;
    engine::InspectorCallback levelStartEvent;
    engine::Ref<LevelController> levelController;

    void OnStartStage();

    static void Reflect(engine::TypeBuilder<StoryStageController>& t);

protected:
    void Awake() override;
};

}  // namespace Torvane::Dralen
