/*
 * Drives a single voice on the current AudioDevice. voice_ is kept from Play until Stop, even
 * while paused or after the clip has ended; it is -1 when there is none, and the other calls then
 * skip the device.
 */
#include "engine/audio/audio_source.h"

#include "engine/codecs.h"

namespace engine {

void AudioSource::Play() {
    Stop();
    if (clip) voice_ = AudioDevice::Current().Play(*clip, volume, loop);
}

void AudioSource::Stop() {
    if (voice_ >= 0) AudioDevice::Current().Stop(voice_);
    voice_ = -1;
}

void AudioSource::Pause() {
    if (voice_ >= 0) AudioDevice::Current().Pause(voice_);
}

void AudioSource::UnPause() {
    if (voice_ >= 0) AudioDevice::Current().Resume(voice_);
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (voice_ >= 0) AudioDevice::Current().SetVolume(voice_, v);
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && AudioDevice::Current().IsPlaying(voice_); }

void AudioSource::OnEnable() {
    // A voice that is already sounding is left to run on instead of starting over.
    if (playOnAwake && !isPlaying()) Play();
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine
