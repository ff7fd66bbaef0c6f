#pragma once
// The pause popup: freezes the game under it (time and music) and offers resume, restart, the level
// list and the settings.

#include "engine/game_object.h"
#include "game/ui/popup.h"
#include "tween/handle.h"

namespace Torvane::Dralen {

class PausePopup final : public Popup {
public:
    engine::Ref<engine::GameObject> content;  // the panel, with a canvas group

    // Opens only during play with no outcome on screen; the game stands still while it is open.
    void OnOpen() override;
    // Hides at once; the game runs on.
    void OnClose() override;
    // Buttons wired in the scene.
    void OnResumeButtonClick();
    void OnRestartButtonClick();
    void OnLevelListButtonClick();
    void OnSettingButtonClick();

    static void Reflect(engine::TypeBuilder<PausePopup>& t);

protected:
    // Freezing and thawing follow the object's active state, so no way of closing leaves the game frozen.
    void OnEnable() override;
    void OnDisable() override;

private:
    tween::Tween opening_;
};

}  // namespace Torvane::Dralen
