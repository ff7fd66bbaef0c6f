#pragma once
// The player's switches: sound effects and music (shown, flipped, saved, told to the sound controller)
// and the language, which every open text follows at once.

#include "engine/game_object.h"
#include "game/ui/popup.h"
#include "tween/handle.h"

namespace Torvane::Dralen {

class SettingPopup final : public Popup {
public:
    engine::Ref<engine::GameObject> soundEnableObj;  // shown while effects are on
    engine::Ref<engine::GameObject> musicEnableObj;  // shown while music is on
    engine::Ref<engine::GameObject> soundOffObj;     // crosses out the sound icon while effects are off
    engine::Ref<engine::GameObject> musicOffObj;     // crosses out the music icon while music is off
    engine::Ref<engine::GameObject> content;         // the panel, with a canvas group
    bool isShow = false;                             // from opening until the closing animation ends

    void OnOpen() override;
    // Hides at once; the panel's closing animation runs on while hidden.
    void OnClose() override;
    void OnSoundButtonClick();
    void OnMusicButtonClick();
    // Moves to the next language and saves it.
    void OnLanguageButtonClick();

    static void Reflect(engine::TypeBuilder<SettingPopup>& t);

private:
    // The switch's on look and its icon's crossing-out, for `on`.
    static void ShowSwitch(const engine::Ref<engine::GameObject>& onLook, const engine::Ref<engine::GameObject>& offLook, bool on);
    // The closing animation, stopped by a quick reopening so that its end does not hide the popup again.
    tween::Tween closingScale_;
    tween::Tween closingFade_;
};

}  // namespace Torvane::Dralen
