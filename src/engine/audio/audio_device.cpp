#include "engine/audio/audio_device.h"

namespace engine {
namespace {

// Plays nothing: the device in force before a backend sets its own.
class SilentDevice final : public AudioDevice {
public:
    Voice Play(const AudioClip&, float, bool) override { return -1; }
    void Stop(Voice) override {}
    void Pause(Voice) override {}
    void Resume(Voice) override {}
    void SetVolume(Voice, float) override {}
    bool IsPlaying(Voice) const override { return false; }
    void Advance(float) override {}
};

SilentDevice g_silent;
AudioDevice* g_current = &g_silent;

}  // namespace

AudioDevice& AudioDevice::Current() { return *g_current; }
void AudioDevice::SetCurrent(AudioDevice* device) { g_current = device ? device : &g_silent; }

}  // namespace engine
