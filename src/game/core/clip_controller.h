#pragma once
// One authored clip: started through its start callback; its end decides what comes next by its type.

#include "engine/component.h"
#include "engine/inspector_callback.h"
#include "engine/registry_fwd.h"
#include "game/core/clip_type.h"

namespace Torvane::Dralen {

class GagReplay;
class StageController;

class ClipController final : public engine::Component {
public:
    int id = 0;  // for item clips: the item's index in its stage
    ClipType clipType = ClipType::StageIntro;
    engine::Ref<StageController> nextStage;    // Pass clips: the stage that follows; none on the last stage
    bool isFadeNextStage = false;              // hand over to the next stage behind a full-screen fade
    bool isSaveHim = true;                     // wording of the continue offer after a failure
    engine::InspectorCallback eventStartCall;  // plays the clip
    engine::Ref<StageController> curentStage;  // the stage on the parent object, if any

    // Plays the clip.
    void OnPlayClip();
    // The authored content reports that the clip has finished.
    void OnEndClip();
    // 0.5 s after a Pass clip: next stage or win.
    void InvokeOnSuccess();
    // 0.5 s after a Fail clip: lose.
    void InvokeOnFail();
    // Bus: the next stage may start.
    void OnNextStage(int stageId);
    // Starts the next stage and restarts the characters.
    void ProcessNextStage();

    static void Reflect(engine::TypeBuilder<ClipController>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // The stage on the parent object, if any.
    void FindStage();
    // The fail album's replay that hosts this clip's level copy, if it is one.
    GagReplay* ReplayOf() const;
};

}  // namespace Torvane::Dralen
