#pragma once
// Audio without a sound device: voices play for their clip's length on the frame clock, at no volume.

#include <vector>

#include "engine/audio/audio_device.h"

namespace headless {

class SimulatedAudio final : public engine::AudioDevice {
public:
    Voice Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void SetVolume(Voice, float) override {}
    bool IsPlaying(Voice voice) const override;
    void Advance(float realDelta) override;

private:
    struct SimVoice {
        float length = 0;
        float position = 0;
        bool loop = false;
        bool paused = false;
        bool active = false;
    };
    SimVoice* Find(Voice voice);
    const SimVoice* Find(Voice voice) const;
    std::vector<SimVoice> voices_;
};

}  // namespace headless
