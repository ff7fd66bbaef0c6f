/*
 * Plays sounds on mixer channels, with voice numbers standing between callers and channels. Play
 * loads a clip on first use, starts it on a free channel and records a fresh number for that
 * channel in channelVoice_. The later calls find the channel through that table, and a number no
 * longer in it has no effect. Without a device the table stays empty, so each lookup misses.
 */
#include "platform/sdl/mixer_audio.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/log.h"

namespace sdl {
namespace {

constexpr int kFirstChannels = 16;

// Adding 0.5 before the cast rounds to the nearest step: 0.7 of the mixer's 128 is 89.6, which
// becomes 90.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

MixerAudio::MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::WarningF("No audio device ({}): sound plays silently", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::Log::WarningF("No audio device ({}): sound plays silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // The index is the channel number, so the table must grow whenever channels are added.
    channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), -1);
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    // Silence comes first, so that no channel is still reading a chunk when it is freed.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Chunk(const std::string& file) {
    // The null entry stays when loading fails, so a bad file is neither read nor logged again.
    auto [it, added] = chunks_.try_emplace(file, nullptr);
    if (added) {
        it->second = Mix_LoadWAV(file.c_str());
        if (!it->second) engine::Log::ErrorF("Cannot load sound {}: {}", file, Mix_GetError());
    }
    return it->second;
}

int MixerAudio::ChannelOf(Voice voice) const {
    // Free channels are marked -1 too; without this check a failed Play's -1 would match one of
    // them.
    if (voice < 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

engine::AudioDevice::Voice MixerAudio::Play(const engine::AudioClip& clip, float volume, bool loop) {
    if (!open_) return -1;
    Mix_Chunk* chunk = Chunk(clip.file);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel busy: add as many again.
        channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2)), -1);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        engine::Log::ErrorF("Cannot play sound {}: {}", clip.file, Mix_GetError());
        return -1;
    }
    // A channel keeps the volume of its last sound, so it is set on each Play.
    Mix_Volume(channel, MixerVolume(volume));
    // Overwriting the entry retires the channel's finished voice: a late Stop with the old number
    // cannot cut off the new sound.
    channelVoice_[static_cast<size_t>(channel)] = nextVoice_;
    return nextVoice_++;
}

void MixerAudio::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<size_t>(channel)] = -1;
}

void MixerAudio::Pause(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // The mixer marks a paused channel with the tick count, so a pause at tick 0 (SDL's first
    // millisecond, or the counter's wrap) would not hold: wait for the next tick.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(channel);
}

void MixerAudio::Resume(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void MixerAudio::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudio::IsPlaying(Voice voice) const {
    const int channel = ChannelOf(voice);
    // A finished voice keeps its table entry until the channel is reused, and the mixer counts a
    // paused channel as playing, so both are asked.
    return channel >= 0 && Mix_Playing(channel) && !Mix_Paused(channel);
}

}  // namespace sdl
