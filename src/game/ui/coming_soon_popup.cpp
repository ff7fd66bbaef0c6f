/*
 * Fades the notice in and out. The base close waits for the fade's end, so the popup stays up
 * while it fades, and the game state is read then, not when the close was asked for.
 */
#include "game/ui/coming_soon_popup.h"

#include "engine/codecs.h"
#include "game/core/game_manager.h"
#include "game/ui/menu.h"
#include "game/ui/ui_fade.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

void ComingSoonPopup::OnOpen() {
    closingScale_.Kill();
    closingFade_.Kill();
    Popup::OnOpen();
    if (ContentGO) {
        ContentGO->transform().SetLocalScale({0, 0, 0});
        tween::LocalScale(ContentGO->transform(), {1, 1, 1}, 0.75f).SetEase(tween::Ease::OutExpo);
    }
    SetGroupAlpha(ContentGO.Get(), 0);
    FadeGroup(&gameObject(), 1, 0.5f);
    // The panel starts 0.25 s late and ends at 0.25 + 0.5 = 0.75 s, together with its growth.
    FadeGroup(ContentGO.Get(), 1, 0.5f).SetDelay(0.25f);
    SetCanvasOrder(&gameObject(), 6);
}

void ComingSoonPopup::OnClose() {
    if (ContentGO) closingScale_ = tween::LocalScale(ContentGO->transform(), {0.8f, 0.8f, 0.8f}, 0.25f).SetEase(tween::Ease::OutExpo);
    closingFade_ = FadeGroup(&gameObject(), 0, 0.25f, [this] {
        Popup::OnClose();
        if (GameManager::instance->currentState == GameState::GamePlay) Menu::instance->LoadTheFirstLevel();
    });
}

void ComingSoonPopup::Reflect(engine::TypeBuilder<ComingSoonPopup>& t) { t.Base<Popup>().Field("ContentGO", &ComingSoonPopup::ContentGO); }

}  // namespace Torvane::Dralen
