#pragma once
// A stage of a level: its id, its choice items, its intro clip and its start callback.

#include <vector>

#include "engine/component.h"
#include "engine/inspector_callback.h"
#include "engine/registry.h"
#include "game/core/choose_item.h"

namespace Torvane::Dralen {

class LevelController;

class StageController final : public engine::Component {
public:
    int id = 0;
    float timeDelay = 0;
    std::vector<ChooseItem> lstChooseItem;
    engine::Ref<ClipController> stageIntroClip;
    engine::InspectorCallback eventStartClip;
    engine::Ref<LevelController> levelController;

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
