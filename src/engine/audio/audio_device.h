#pragma once
// What the audio backend offers: voices that play a clip at a volume, once or looping.

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioDevice {
public:
    using Voice = int;  // -1: none

    virtual ~AudioDevice() = default;
    // The device the game plays through (set by the app; a silent one until then).
    static AudioDevice& Current();
    static void SetCurrent(AudioDevice* device);

    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // True exactly while the voice sounds: started, not paused, not stopped, not finished.
    virtual bool IsPlaying(Voice voice) const = 0;
    // Advances simulated playback by `realDelta` seconds; real devices play on their own.
    virtual void Advance(float realDelta) = 0;
};

}  // namespace engine
