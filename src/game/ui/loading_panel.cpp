/*
 * Spins one icon for as long as the panel is open: OnOpen starts an endless tween and OnClose
 * kills it.
 */
#include "game/ui/loading_panel.h"

#include "engine/codecs.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

void LoadingPanel::Start() {
    rotationDelta = {0, 0, -360};
    if (androidLoadingIcon) androidLoadingIcon->SetActive(true);
    if (iOSLoadingIcon) iOSLoadingIcon->SetActive(false);
}

void LoadingPanel::OnOpen() {
    Popup::OnOpen();
    if (!androidLoadingIcon) return;
    // Each loop turns the icon by -360 degrees about z and so ends where it began, which hides the
    // restart; linear easing keeps the speed even across it.
    rotationTweener = tween::Rotate(androidLoadingIcon->transform(), rotationDelta, androidRotationTime, tween::RotateMode::Beyond360)
                          .SetRelative()
                          .SetLoops(-1, tween::LoopType::Restart)
                          .SetEase(tween::Ease::Linear);
}

void LoadingPanel::OnClose() {
    // A loop count of -1 never runs out, so the spin has to be killed here.
    rotationTweener.Kill();
    Popup::OnClose();
}

void LoadingPanel::Reflect(engine::TypeBuilder<LoadingPanel>& t) {
    t.Base<Popup>()
        .Field("androidLoadingIcon", &LoadingPanel::androidLoadingIcon)
        .Field("iOSLoadingIcon", &LoadingPanel::iOSLoadingIcon)
        .Field("androidRotationTime", &LoadingPanel::androidRotationTime);
}

}  // namespace Torvane::Dralen
