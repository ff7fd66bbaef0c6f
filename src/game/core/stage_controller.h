#pragma once
// A stage of a level: its id, its choice items, its intro clip and its start callback.

#include <vector>

#include "engine/component.h"
#include "engine/inspector_callback.h"
#include "engine/registry_fwd.h"
#include "game/core/choose_item.h"

namespace Torvane::Dralen {

class LevelController;

class StageController final : public engine::Component {
public:
    int id = 0;                                    // the stage's id within its level; its position among the stages
    float timeDelay = 0;                           // authored, read by nothing
    std::vector<ChooseItem> lstChooseItem;         // the choices, in button order
    engine::Ref<ClipController> stageIntroClip;    // introduces the stage
    engine::InspectorCallback eventStartClip;      // fired when the stage starts
    engine::Ref<LevelController> levelController;  // the parent level, found when created

    // Starts the stage: it becomes current and its start callback fires.
    void OnStartStage();
    // Plays the intro clip when it is a stage intro.
    void StartIntroClip();
    // The intro clip ended: offer the choice buttons and report the stage.
    void OnShowItemButtonEndIntro();

    static void Reflect(engine::TypeBuilder<StageController>& t);

protected:
    void Awake() override;
};

}  // namespace Torvane::Dralen
