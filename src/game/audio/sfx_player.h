#pragma once
// A level's sound effect: wired into a clip's callbacks, it plays its clip through the sound
// controller, so the player's effects switch holds for level sounds too.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "engine/registry.h"

namespace Torvane::Dralen {

class SfxPlayer final : public engine::Component {
public:
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 1;

    // Plays the clip once on a free effect source; nothing without a sound controller or a clip.
    void Play();

    static void Reflect(engine::TypeBuilder<SfxPlayer>& t);
};

}  // namespace Torvane::Dralen
