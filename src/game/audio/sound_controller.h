#pragma once
// The one long-lived player of music and sound effects, under the player's two switches; the music
// pauses while a full-screen ad is on screen.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/registry_fwd.h"
#include "engine/routine.h"

namespace Torvane::Dralen {

class FullscreenAdsHiddenEvent;
class FullscreenAdsShownEvent;

class SoundController final : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static SoundController* instance;
    // Effects on / music on; false until a controller is created, then the saved switches.
    static bool IsSound;
    static bool IsMusic;

    engine::Ref<engine::AudioSource> bgSoundSource;  // plays the music
    std::vector<Clip> Listbg;                        // music clips; the first is the game's music
    Clip Button;
    Clip LevelSuccess;
    Clip StageSuccess;
    Clip StageFail;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;     // effect pool: grows, never shrinks
    std::vector<engine::Ref<engine::AudioSource>> ListSourceLooop;  // looping effects of the scene
    FullscreenAdsShownEvent* adsShownEvent = nullptr;
    FullscreenAdsHiddenEvent* adsHiddenEvent = nullptr;
    bool isShowingFullscreenAds = false;

    // Switches effects; switching off silences the looping scene effects but lets pool effects finish.
    void TurnSound(bool on);
    // Switches music; on plays the music source (its clip, or the first music clip) without the loop routine.
    void TurnMusicBackGround(bool on);

    // Plays the clip once on a free pool source at `volume`.
    void PlayRandomSfx(const Clip& clip, float volume);
    void PlayRandomSfx(const Clip& clip) { PlayRandomSfx(clip, 1.0f); }
    // Plays one clip picked at random; the source keeps its volume.
    void PlayRandomSfx(const std::vector<Clip>& clips);
    // Plays the clip unless a pool source is sounding it already; reuses the source that holds it.
    void PlaySfxIfExist(const Clip& clip, float volume);
    void PlaySfxIfExist(const std::vector<Clip>& clips);
    // Stops every pool source holding the clip.
    void StopSFX(const Clip& clip);

    // Makes the clip the music at `volume`; the same clip already playing only changes its volume.
    void PlayMusicBg(const Clip& value, float volume);
    // Makes a clip picked at random the music.
    void PlayMusicBg(const std::vector<Clip>& value);
    // The game's pause: the music holds where it is until ResumeMusic.
    void PauseMusic();
    // Plays a music held by PauseMusic on from where it stopped, looping again once the clip ends.
    void ResumeMusic();

    static void Reflect(engine::TypeBuilder<SoundController>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MakeSingleton();
    engine::AudioSource* GetSfxSource();
    // The music loop: restarts the clip each time its length in real seconds has passed.
    engine::Routine PlayMusic(Clip value, bool setVolume, float volume);
    // Lets the resumed clip end, then loops it as PlayMusic does.
    engine::Routine LoopAfterResume(Clip value);
    // Starts the clip on the music source; its length in seconds.
    float PlayRandomBgMusic(const Clip& value, bool setVolume, float volume);
    void PlayEffect(const Clip& clip, bool setVolume, float volume);
    void PlaySfxOnce(const Clip& clip, bool setVolume, float volume);
    // A clip picked uniformly from `clips`; null (and an error, once) for an empty list.
    const Clip* PickClip(const std::vector<Clip>& clips, const char* operation);
    // The first clip of `clips`; null (and an error, once) for an empty list.
    const Clip* PickFirst(const std::vector<Clip>& clips, const char* what);
    // Resource-path forms for authored callbacks.
    void PlayRandomSfxAt(const std::string& clipPath);
    void PlaySfxIfExistAt(const std::string& clipPath);
    void StopSFXAt(const std::string& clipPath);
    void PlayMusicBgAt(const std::string& clipPath);

    void OnFullscreenAdsShown();
    void OnFullscreenAdsHidden();

    bool reportedEmptyClips_ = false;
    bool musicHeldByPause_ = false;
    bool startMusicWhenEnabled_ = false;  // set at creation, cleared by the first enabling
};

}  // namespace Torvane::Dralen
