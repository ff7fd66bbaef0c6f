/*
 * Plays music on one dedicated source and effects on a pool of sources. Music is a routine that
 * starts the clip, sleeps for its length and starts it again, so code that pauses or replaces the
 * music also stops the routines, or a sleeping loop would restart it. The static switches gate new
 * sounds. Between the two full-screen ad events isShowingFullscreenAds is up, and PlayMusicBg and
 * ResumeMusic start nothing. Awake reads the saved switches before OnEnable subscribes to the ad
 * events and asks for the first music.
 */
#include "game/audio/sound_controller.h"

#include "engine/codecs.h"
#include "engine/game_object.h"
#include "engine/load_error.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "game/core/game_events.h"
#include "game/core/signals.h"
#include "game/progress/section_settings.h"

namespace Torvane::Dralen {

SoundController* SoundController::instance = nullptr;
bool SoundController::IsSound = false;
bool SoundController::IsMusic = false;

void SoundController::Awake() {
    // A duplicate destroys its object but still goes on, on its own doomed sources.
    MakeSingleton();
    world().SetRunInBackground(true);
    IsMusic = SectionSettings::MusicEnable();
    IsSound = SectionSettings::SoundEnable();
    // The music routine can start only once the controller is enabled, which follows at once.
    startMusicWhenEnabled_ = true;
}

void SoundController::MakeSingleton() {
    if (instance) {
        world().Destroy(&gameObject());
        return;
    }
    instance = this;
}

void SoundController::OnDestroy() {
    // A duplicate that is destroyed must leave the pointer to the surviving controller alone.
    if (instance == this) instance = nullptr;
}

void SoundController::OnEnable() {
    // The events are remembered so that OnDisable removes the listeners from the same objects, and
    // does nothing if they were never fetched.
    adsShownEvent = &Signals::Get<FullscreenAdsShownEvent>();
    adsHiddenEvent = &Signals::Get<FullscreenAdsHiddenEvent>();
    adsShownEvent->AddListener({this, &SoundController::OnFullscreenAdsShown});
    adsHiddenEvent->AddListener({this, &SoundController::OnFullscreenAdsHidden});
    if (!startMusicWhenEnabled_) return;
    startMusicWhenEnabled_ = false;
    // With music switched off PlayMusicBg returns at once; TurnMusicBackGround picks the first
    // clip itself when music is switched on later.
    if (const Clip* music = PickFirst(Listbg, "the music list")) PlayMusicBg(*music, 1.3f);
}

void SoundController::OnDisable() {
    if (adsShownEvent) adsShownEvent->RemoveListener({this, &SoundController::OnFullscreenAdsShown});
    if (adsHiddenEvent) adsHiddenEvent->RemoveListener({this, &SoundController::OnFullscreenAdsHidden});
}

// Takes the first live source that is idle and adds one only when there is none: with three
// sources sounding, a fourth effect makes a fourth source. A reused source still carries the clip
// and volume of its last sound, so the caller must set what it needs.
engine::AudioSource* SoundController::GetSfxSource() {
    for (const auto& source : audioSources)
        if (source && !source->isPlaying()) return source.Get();
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->loop = false;
    source->playOnAwake = false;
    audioSources.emplace_back(source);
    return source;
}

const SoundController::Clip* SoundController::PickClip(const std::vector<Clip>& clips, const char* operation) {
    if (clips.empty()) {
        // PickFirst shares this flag, so a controller logs at most one empty-list error in all,
        // whichever list was empty first.
        if (!reportedEmptyClips_)
            engine::Log::ErrorF("{} on '{}' was given an empty clip list; nothing plays", operation, gameObject().Path());
        reportedEmptyClips_ = true;
        return nullptr;
    }
    // Points into the caller's list, so it holds only as long as that list is alive and unchanged;
    // whatever outlives the call must copy the clip.
    return &clips[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(clips.size())))];
}

const SoundController::Clip* SoundController::PickFirst(const std::vector<Clip>& clips, const char* what) {
    if (!clips.empty()) return &clips.front();
    if (!reportedEmptyClips_) engine::Log::ErrorF("'{}' has an empty {}; no music plays", gameObject().Path(), what);
    reportedEmptyClips_ = true;
    return nullptr;
}

// With setVolume false the volume argument is ignored and the source plays at whatever volume it
// last had.
void SoundController::PlayEffect(const Clip& clip, bool setVolume, float volume) {
    if (!IsSound) return;
    engine::AudioSource* source = GetSfxSource();
    source->clip = clip;
    if (setVolume) source->SetVolume(volume);
    source->Play();
}

void SoundController::PlayRandomSfx(const Clip& clip, float volume) { PlayEffect(clip, true, volume); }

void SoundController::PlayRandomSfx(const std::vector<Clip>& clips) {
    // Tested before the pick, so unlike the list form of PlaySfxIfExist this draws no random
    // number while effects are off.
    if (!IsSound) return;
    if (const Clip* clip = PickClip(clips, "PlayRandomSfx")) PlayEffect(*clip, false, 0);
}

void SoundController::PlaySfxOnce(const Clip& clip, bool setVolume, float volume) {
    if (!IsSound) return;
    // The first live source holding this clip settles the call: if it is sounding nothing happens,
    // if it is idle it plays again. Only when no source holds the clip is a free one taken.
    for (const auto& source : audioSources) {
        if (!source || source->clip != clip) continue;
        if (source->isPlaying()) return;
        source->Play();
        if (setVolume) source->SetVolume(volume);
        return;
    }
    PlayEffect(clip, setVolume, volume);
}

void SoundController::PlaySfxIfExist(const Clip& clip, float volume) { PlaySfxOnce(clip, true, volume); }

void SoundController::PlaySfxIfExist(const std::vector<Clip>& clips) {
    // The pick comes first, so the random sequence is the same whether effects are on or off.
    if (const Clip* clip = PickClip(clips, "PlaySfxIfExist")) PlaySfxOnce(*clip, false, 0);
}

// Clips are matched by pointer, not by content. The effects switch is not consulted, so sounds
// that were still finishing when it went off can be stopped too.
void SoundController::StopSFX(const Clip& clip) {
    for (const auto& source : audioSources)
        if (source && source->clip == clip) source->Stop();
}

void SoundController::TurnSound(bool on) {
    IsSound = on;
    // Switching on only sets the flag; looping sources silenced earlier are not restarted here.
    if (IsSound) return;
    for (const auto& source : ListSourceLooop)
        if (source && source->isPlaying()) source->Stop();
}

void SoundController::TurnMusicBackGround(bool on) {
    IsMusic = on;
    if (!bgSoundSource) return;
    if (!IsMusic) {
        if (bgSoundSource->isPlaying()) bgSoundSource->Stop();
        // A sleeping loop checks IsMusic only when it wakes: if music went off and on again within
        // one clip length, it would carry on and restart the clip.
        StopAllRoutines();
        return;
    }
    if (!bgSoundSource->clip) {
        if (const Clip* music = PickFirst(Listbg, "the music list")) bgSoundSource->clip = *music;
    }
    if (!bgSoundSource->isPlaying()) bgSoundSource->Play();
}

void SoundController::PlayMusicBg(const Clip& value, float volume) {
    if (!IsMusic || isShowingFullscreenAds || !bgSoundSource) return;
    if (bgSoundSource->isPlaying() && bgSoundSource->clip == value) {
        bgSoundSource->SetVolume(volume);
        return;
    }
    // Ends the loop of the previous music, which would otherwise put its own clip back on the
    // source when its wait ran out.
    StopAllRoutines();
    StartRoutine(PlayMusic(value, true, volume));
}

void SoundController::PlayMusicBg(const std::vector<Clip>& value) {
    // Music stays silent during a full-screen ad whichever form asks for it.
    if (!IsMusic || isShowingFullscreenAds || !bgSoundSource) return;
    const Clip* picked = PickClip(value, "PlayMusicBg");
    if (!picked) return;
    if (bgSoundSource->isPlaying() && bgSoundSource->clip == *picked) return;
    StopAllRoutines();
    StartRoutine(PlayMusic(*picked, false, 0));
}

// Takes the clip by value because the routine outlives the call that started it; the one-element
// list built by PlayMusicBgAt, for one, is gone by the first wake-up.
engine::Routine SoundController::PlayMusic(Clip value, bool setVolume, float volume) {
    // Nothing to loop without a clip, or once the music source is gone.
    while (IsMusic && value && bgSoundSource) {
        const float length = PlayRandomBgMusic(value, setVolume, volume);
        // Real time, so the game's time scale does not shift the restarts: a 30-second clip starts
        // at 0, 30 and 60 seconds. The loop condition is tested again after each wait.
        co_await engine::WaitForSecondsRealtime{length};
    }
}

void SoundController::PauseMusic() {
    if (!bgSoundSource || !bgSoundSource->isPlaying()) return;
    bgSoundSource->Pause();
    // The loop waits on real time, which runs on during a pause: it would restart the clip.
    StopAllRoutines();
    // Set only when music was really playing, so ResumeMusic never starts music that was silent
    // before the pause.
    musicHeldByPause_ = true;
}

void SoundController::ResumeMusic() {
    if (!musicHeldByPause_) return;
    musicHeldByPause_ = false;
    // The hold is used up even if this refuses. During an ad the music comes back through
    // OnFullscreenAdsHidden instead.
    if (!IsMusic || isShowingFullscreenAds || !bgSoundSource) return;
    bgSoundSource->UnPause();
    StopAllRoutines();
    // A pause closed by the scene's teardown: this controller may already be gone from the scene.
    if (!isActiveAndEnabled()) return;
    StartRoutine(LoopAfterResume(bgSoundSource->clip));
}

engine::Routine SoundController::LoopAfterResume(Clip value) {
    // The clip resumes partway, so waiting its full length would leave a gap: a 60-second clip
    // held at 40 has only 20 left. Watching the source finds the real end.
    co_await engine::WaitUntil{[this] { return !bgSoundSource || !bgSoundSource->isPlaying(); }};
    StartRoutine(PlayMusic(value, false, 0));
}

// Uses the clip and the source unchecked; the loop condition in PlayMusic has just tested both.
float SoundController::PlayRandomBgMusic(const Clip& value, bool setVolume, float volume) {
    bgSoundSource->clip = value;
    bgSoundSource->Play();
    if (setVolume) bgSoundSource->SetVolume(volume);
    return value->length;
}

void SoundController::OnFullscreenAdsShown() {
    if (IsMusic && bgSoundSource && bgSoundSource->isPlaying()) {
        bgSoundSource->Pause();
        StopAllRoutines();
    }
    // Set even when no music was playing, so that music asked for during the ad is refused as
    // well.
    isShowingFullscreenAds = true;
}

void SoundController::OnFullscreenAdsHidden() {
    if (IsMusic && bgSoundSource) {
        bgSoundSource->Play();
        // One music loop at a time: a hidden notice without a shown one must not add a second.
        StopAllRoutines();
        // Starts the loop directly, since PlayMusicBg would refuse while the ad flag, lowered
        // last, is still up. The source keeps its volume.
        StartRoutine(PlayMusic(bgSoundSource->clip, false, 0));
    }
    isShowingFullscreenAds = false;
}

namespace {

// Turns a missing clip and a load error alike into a logged null, so an authored callback with a
// bad path plays nothing instead of throwing.
std::shared_ptr<const engine::AudioClip> LoadClip(const std::string& path) {
    try {
        if (auto clip = engine::Resources::Load<engine::AudioClip>(path)) return clip;
        engine::Log::ErrorF("No audio clip at '{}'", path);
    } catch (const engine::LoadError& e) {
        engine::Log::ErrorF("Audio clip '{}' cannot be loaded: {}", path, e.what());
    }
    return nullptr;
}

}  // namespace

void SoundController::PlayRandomSfxAt(const std::string& clipPath) {
    if (auto clip = LoadClip(clipPath)) PlayRandomSfx(clip);
}

void SoundController::PlaySfxIfExistAt(const std::string& clipPath) {
    if (auto clip = LoadClip(clipPath)) PlaySfxOnce(clip, false, 0);
}

void SoundController::StopSFXAt(const std::string& clipPath) {
    if (auto clip = LoadClip(clipPath)) StopSFX(clip);
}

void SoundController::PlayMusicBgAt(const std::string& clipPath) {
    // Wrapping the clip in a list selects the overload that leaves the music source's volume
    // unchanged.
    if (auto clip = LoadClip(clipPath)) PlayMusicBg(std::vector<Clip>{clip});
}

// Authored callbacks use the plain names, without "At"; behind them stand the forms that take a
// resource path.
void SoundController::Reflect(engine::TypeBuilder<SoundController>& t) {
    t.Field("bgSoundSource", &SoundController::bgSoundSource)
        .Field("Listbg", &SoundController::Listbg)
        .Field("Button", &SoundController::Button)
        .Field("LevelSuccess", &SoundController::LevelSuccess)
        .Field("StageSuccess", &SoundController::StageSuccess)
        .Field("StageFail", &SoundController::StageFail)
        .Field("ListSourceLooop", &SoundController::ListSourceLooop)
        .Method("PlayRandomSfx", &SoundController::PlayRandomSfxAt)
        .Method("PlaySfxIfExist", &SoundController::PlaySfxIfExistAt)
        .Method("StopSFX", &SoundController::StopSFXAt)
        .Method("PlayMusicBg", &SoundController::PlayMusicBgAt);
}

}  // namespace Torvane::Dralen
