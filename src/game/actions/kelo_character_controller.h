#pragma once
// Freezes and resumes a level's character skeletons when the stage's animation stops or starts, and
// gives the listed characters the "Lupin" skin.

#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/registry_fwd.h"

namespace skeleton {
class SceneSkeleton;
}

namespace Torvane::Dralen {

class StartAnimationEvent;
class StopAnimationEvent;

class KeloCharacterController final : public engine::Component {
public:
    std::vector<engine::Ref<skeleton::SceneSkeleton>> lstAnimation;  // frozen and resumed with the stage
    std::vector<engine::Ref<skeleton::SceneSkeleton>> lupins;        // characters that wear "Lupin"

    // Bus: the stage's animation stops (time scale 0) or starts again (time scale 1).
    void OnStopAnimation();
    void OnStartAnimation();

    static void Reflect(engine::TypeBuilder<KeloCharacterController>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetInitialSkinForLupins();
    void SetTimeScale(float scale);

    StartAnimationEvent* startAnimationEvent = nullptr;
    StopAnimationEvent* stopAnimationEvent = nullptr;
};

}  // namespace Torvane::Dralen
