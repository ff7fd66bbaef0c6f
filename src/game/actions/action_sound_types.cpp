// The action types that sound: SoundIsExist, SoundRepeat, PlaySoundBg and ReturnSoundBg. They play
// through the sound controller, so the player's switches and the ad pause hold for them too.

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "game/actions/action_controller.h"
#include "game/audio/sound_controller.h"

namespace Torvane::Dralen {

namespace {

// As loud as the game's own effects.
constexpr float kEffectVolume = 1.3f;
// The music's volume on the game screen.
constexpr float kMusicVolume = 1.0f;

}  // namespace

SoundController* ActionController::SoundToPlayThrough(bool needsClip) const {
    if (needsClip && !soundClip) {
        ReportError("has no soundClip");
        return nullptr;
    }
    if (!SoundController::instance) ReportError("has no sound controller to play through");
    return SoundController::instance;
}

void ActionController::OnActionSoundIsExist() {
    SoundController* sound = SoundToPlayThrough(true);
    if (!sound) return;
    sound->PlaySfxIfExist(soundClip, kEffectVolume);
    CallBackAfter(timeAction);
}

void ActionController::StartSoundRepeat() {
    if (!soundClip) return ReportError("has no soundClip");
    if (timeAction <= 0) return ReportError("repeats with no timeAction between its plays");
    repeatsLeft_ = valueIntTo < 0 ? -1 : std::max(valueIntTo, 1);
    InvokeRepeating("OnActionSoundRepeat", Paced(timeDelay), Paced(timeAction), [this] { OnActionSoundRepeat(); });
    // Endless, it never completes: it counts as done when it starts.
    if (repeatsLeft_ < 0) InvokeCallBack();
}

void ActionController::OnActionSoundRepeat() {
    if (SoundController::instance) SoundController::instance->PlayRandomSfx(soundClip, kEffectVolume);
    if (repeatsLeft_ > 0 && --repeatsLeft_ == 0) {
        CancelInvoke("OnActionSoundRepeat");
        CallBackAfter(timeAction);
    }
}

void ActionController::OnActionPlaySoundBg() {
    SoundController* sound = SoundToPlayThrough(true);
    if (!sound) return;
    sound->PlayMusicBg(soundClip, kMusicVolume);
    CallBackAfter(timeAction);
}

void ActionController::OnActionReturnSoundBg() {
    SoundController* sound = SoundToPlayThrough(false);
    if (!sound) return;
    if (sound->Listbg.empty()) return ReportError("finds no game music to return to");
    sound->PlayMusicBg(sound->Listbg.front(), kMusicVolume);
    CallBackAfter(timeAction);
}

}  // namespace Torvane::Dralen
