#pragma once
// Tells the player there are no more levels yet; closing it during play starts over from the first level.

#include "engine/game_object.h"
#include "game/ui/popup.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

class ComingSoonPopup final : public Popup {
public:
    engine::Ref<engine::GameObject> ContentGO;  // the panel, with a canvas group

    void OnOpen() override;
    // Fades out in 0.25 s, then hides; during play, then loads the first level.
    void OnClose() override;

    static void Reflect(engine::TypeBuilder<ComingSoonPopup>& t);

private:
    // The closing animation, stopped by a quick reopening so that its end neither hides the popup
    // again nor starts the first level over.
    tween::Tween closingScale_;
    tween::Tween closingFade_;
};

}  // namespace Torvane::Dralen
