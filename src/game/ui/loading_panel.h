#pragma once
// The loading overlay: an icon that spins while the panel is open.

#include "engine/game_object.h"
#include "engine/math.h"
#include "game/ui/popup.h"
#include "tween/handle.h"

namespace Torvane::Dralen {

class LoadingPanel final : public Popup {
public:
    engine::Ref<engine::GameObject> androidLoadingIcon;  // the icon that spins
    engine::Ref<engine::GameObject> iOSLoadingIcon;      // kept hidden
    float androidRotationTime = 1;                       // seconds per full turn
    engine::Vec3 rotationDelta{0, 0, -360};              // turn added per loop
    tween::Tween rotationTweener;

    // Opens and starts the endless spin.
    void OnOpen() override;
    // Stops the spin where it is and closes; harmless when already closed.
    void OnClose() override;

    static void Reflect(engine::TypeBuilder<LoadingPanel>& t);

protected:
    void Start() override;
};

}  // namespace Torvane::Dralen
