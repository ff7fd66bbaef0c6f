#pragma once
// Sound through SDL_mixer: each voice is a mixer channel playing a clip decoded into memory.
// Without an audio device every voice plays silently (and is never reported playing); this is logged once.

#include <SDL2/SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_device.h"

namespace sdl {

class MixerAudio final : public engine::AudioDevice {
public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Whether a sound device was opened.
    bool available() const { return open_; }

    Voice Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    // Volumes are clamped to the mixer's range, 0 to 1.
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void Advance(float) override {}

private:
    // The channel that plays `voice` now, or -1.
    int ChannelOf(Voice voice) const;
    Mix_Chunk* Chunk(const std::string& file);

    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null for a file that failed to load
    std::vector<Voice> channelVoice_;                     // the voice on each channel, -1 for none
    Voice nextVoice_ = 0;
};

}  // namespace sdl
