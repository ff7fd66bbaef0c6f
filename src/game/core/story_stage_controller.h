#pragma once
// The story stage of a level: tells the story once, and on later plays goes straight to the level intro.

#include "engine/component.h"
#include "engine/inspector_callback.h"
#include "engine/registry_fwd.h"

namespace Torvane::Dralen {

class LevelController;

class StoryStageController final : public engine::Component {
public:
    int id = 0;                                    // the story stage id, set when created
    engine::InspectorCallback storyStartEvent;     // fired while the story is still unwatched
    engine::InspectorCallback levelStartEvent;     // fired once it has been watched
    engine::Ref<LevelController> levelController;  // the parent level, found when created

    // Tells the story, or goes straight to the level intro when it was watched.
    void OnStartStage();

    static void Reflect(engine::TypeBuilder<StoryStageController>& t);

protected:
    void Awake() override;
};

}  // namespace Torvane::Dralen
