/*
 * Keeps every voice as a position that Advance moves on by the frame's time, so clips end when
 * they should though nothing sounds. A handle is an index into voices_, and the calls that take
 * one go through Find, which refuses negative, out-of-range and ended voices; on those they do
 * nothing.
 */
#include "platform/headless/simulated_audio.h"

namespace headless {

engine::AudioDevice::Voice SimulatedAudio::Play(const engine::AudioClip& clip, float, bool loop) {
    SimVoice v{clip.length, 0, loop, false, true};
    // Entries are never erased, as that would shift the other handles. An ended slot is taken
    // again, and its old handle then names the new voice.
    for (size_t i = 0; i < voices_.size(); ++i)
        if (!voices_[i].active) {
            voices_[i] = v;
            return static_cast<Voice>(i);
        }
    voices_.push_back(v);
    return static_cast<Voice>(voices_.size() - 1);
}

SimulatedAudio::SimVoice* SimulatedAudio::Find(Voice voice) {
    return voice >= 0 && static_cast<size_t>(voice) < voices_.size() && voices_[voice].active ? &voices_[voice] : nullptr;
}

const SimulatedAudio::SimVoice* SimulatedAudio::Find(Voice voice) const { return const_cast<SimulatedAudio*>(this)->Find(voice); }

void SimulatedAudio::Stop(Voice voice) {
    if (auto* v = Find(voice)) v->active = false;
}

void SimulatedAudio::Pause(Voice voice) {
    if (auto* v = Find(voice)) v->paused = true;
}

void SimulatedAudio::Resume(Voice voice) {
    if (auto* v = Find(voice)) v->paused = false;
}

bool SimulatedAudio::IsPlaying(Voice voice) const {
    const SimVoice* v = Find(voice);
    return v && !v->paused;
}

void SimulatedAudio::Advance(float realDelta) {
    for (auto& v : voices_) {
        if (!v.active || v.paused) continue;
        v.position += realDelta;
        if (v.position < v.length) continue;
        // Subtracting keeps the overshoot: a 2 s loop at 1.9 s, advanced by 0.3, goes on from 0.2.
        // A looped clip of zero length ends instead, since the inner loop would never finish.
        if (v.loop && v.length > 0) {
            while (v.position >= v.length) v.position -= v.length;
        } else {
            v.active = false;
        }
    }
}

}  // namespace headless
