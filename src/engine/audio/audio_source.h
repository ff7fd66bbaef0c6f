#pragma once
// Plays one audio clip on an object: volume, loop, pause, stop, and whether it is sounding.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/component.h"
#include "engine/registry_fwd.h"

namespace engine {

class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    // Starts the clip from its beginning (stopping what this source played before).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void SetVolume(float v);
    bool isPlaying() const;

    static void Reflect(TypeBuilder<AudioSource>& t);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    AudioDevice::Voice voice_ = -1;
};

}  // namespace engine
