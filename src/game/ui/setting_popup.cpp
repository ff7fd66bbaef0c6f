/*
 * Shows and flips the sound and music switches, steps the language and animates the panel. The
 * stored settings are the source: OnOpen draws both switches from them, and each switch button
 * reads its setting, stores the opposite, redraws and then tells the sound controller if there is
 * one. OnClose starts animations that outlast the hiding, so OnOpen has to stop them before it
 * shows the popup again.
 */
#include "game/ui/setting_popup.h"

#include "engine/codecs.h"
#include "game/audio/sound_controller.h"
#include "game/progress/languages.h"
#include "game/progress/section_settings.h"
#include "game/ui/ui_fade.h"
#include "tween/tweens.h"

namespace Torvane::Dralen {

void SettingPopup::OnOpen() {
    // Reopened 0.1 s after a close, the panel would still be pulled towards its closing scale
    // while the opening tween pulls it to 1.
    closingScale_.Kill();
    closingFade_.Kill();
    Popup::OnOpen();
    isShow = true;
    if (content) {
        content->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
        tween::LocalScale(content->transform(), {1, 1, 1}, 0.25f).SetUnscaled();
    }
    SetGroupAlpha(content.Get(), 0);
    // On real time: the settings open over a paused game too.
    FadeGroup(content.Get(), 1, 0.25f).SetUnscaled();
    ShowSwitch(musicEnableObj, musicOffObj, SectionSettings::MusicEnable());
    ShowSwitch(soundEnableObj, soundOffObj, SectionSettings::SoundEnable());
}

void SettingPopup::OnClose() {
    if (content) closingScale_ = tween::LocalScale(content->transform(), {0.8f, 0.8f, 0}, 0.25f).SetUnscaled();
    // `isShow` turns false only here, so it stays true for 0.25 s after the popup is hidden, while
    // IsOpening already says false. Without a canvas group this runs before FadeGroup returns.
    closingFade_ = FadeGroup(content.Get(), 0, 0.25f, [this] {
        isShow = false;
        gameObject().SetActive(false);
    });
    closingFade_.SetUnscaled();
    Popup::OnClose();
}

void SettingPopup::ShowSwitch(const engine::Ref<engine::GameObject>& onLook, const engine::Ref<engine::GameObject>& offLook, bool on) {
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

void SettingPopup::OnSoundButtonClick() {
    const bool on = !SectionSettings::SoundEnable();
    SectionSettings::SetSoundEnable(on);
    ShowSwitch(soundEnableObj, soundOffObj, on);
    if (!SoundController::instance) return;
    // The controller learns the new state before the click sound is asked for, so the request is
    // made under the new setting.
    SoundController::instance->TurnSound(on);
    SoundController::instance->PlayRandomSfx(SoundController::instance->Button, 1.3f);
}

void SettingPopup::OnMusicButtonClick() {
    const bool on = !SectionSettings::MusicEnable();
    SectionSettings::SetMusicEnable(on);
    ShowSwitch(musicEnableObj, musicOffObj, on);
    if (SoundController::instance) SoundController::instance->TurnMusicBackGround(on);
}

void SettingPopup::OnLanguageButtonClick() { Languages::Choose(Languages::NextCode()); }

void SettingPopup::Reflect(engine::TypeBuilder<SettingPopup>& t) {
    t.Base<Popup>()
        .Field("soundEnableObj", &SettingPopup::soundEnableObj)
        .Field("musicEnableObj", &SettingPopup::musicEnableObj)
        .Field("soundOffObj", &SettingPopup::soundOffObj)
        .Field("musicOffObj", &SettingPopup::musicOffObj)
        .Field("content", &SettingPopup::content)
        .Method("OnSoundButtonClick", &SettingPopup::OnSoundButtonClick)
        .Method("OnMusicButtonClick", &SettingPopup::OnMusicButtonClick)
        .Method("OnLanguageButtonClick", &SettingPopup::OnLanguageButtonClick);
}

}  // namespace Torvane::Dralen
